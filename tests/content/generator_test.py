#!/usr/bin/env python3
"""The content generator names every place in every playing language it is meant for, or
refuses to build; small tables leave such a place out."""

import os
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True  # leave the source tree as it is
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools", "content"))

import build_content  # noqa: E402

FIXTURE = os.path.join(HERE, "generator")


class PlaceNames(unittest.TestCase):
    def setUp(self):
        self.cldr = build_content.Cldr(os.path.join(FIXTURE, "cldr"))
        self.places = build_content.parse_places(os.path.join(FIXTURE, "places.tsv"))

    def names(self, lang):
        found, problems = build_content.localized_names(self.cldr, self.places, lang)
        return {place["key"]: name for place, name, _ in found}, problems

    def test_each_place_is_named_refused_or_left_out(self):
        refused = object()
        cases = [
            # language, place, name or refused; None: not meant for the language
            ("th", "myanmar", refused),  # CLDR's Thai data has no short form
            ("en", "myanmar", "Myanmar"),
            ("th", "burma", "เมียนมา"),  # the full form without its parenthesis
            ("th", "moscow", "มอสโก"),
            ("en", "moscow", "Moscow"),
            ("th", "lombok", refused),  # a place without CLDR entry needs its own names
            ("id", "lombok", "Lombok"),
            ("th", "gili", None),
            ("en", "stpetersburg", refused),  # an abbreviation is no usable name
            ("th", "stpetersburg", "เซนต์ปีเตอร์สเบิร์ก"),
        ]
        for lang, key, want in cases:
            with self.subTest(lang=lang, place=key):
                names, problems = self.names(lang)
                mentioned = [p for p in problems if ": %s (" % key in p]
                if want is refused:
                    self.assertNotIn(key, names)
                    self.assertEqual(len(mentioned), 1, problems)
                    self.assertTrue(mentioned[0].startswith(lang + ": "), mentioned[0])
                else:
                    self.assertEqual(names.get(key), want)
                    self.assertEqual(mentioned, [])

    def test_a_small_table_leaves_an_unnamed_place_out(self):
        names, problems = self.names("ja")
        self.assertEqual(names, {"burma": "ミャンマー"})
        self.assertEqual(sorted(key for key, _ in problems), ["lombok", "moscow", "myanmar"])


if __name__ == "__main__":
    unittest.main()
