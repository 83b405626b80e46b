#!/usr/bin/perl
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes a copy of a TrueType font under another family name: its name table is replaced by
# one that holds only the family, style, full and PostScript names (in Windows' Unicode
# records), appended to the file; nothing else changes. The tests' headless platform on
# Windows reads font files itself, so that Wine's font replacements do not reach it: this
# gives it Times New Roman made of Liberation Serif, as the replacements give the windows
# platform, and Tahoma made of Liberation Sans.
# usage: rename-font.pl IN.ttf OUT.ttf FAMILY STYLE
use strict;
use warnings;
use Encode qw(encode);

my ($in, $out, $family, $style) = @ARGV;
die "usage: rename-font.pl IN.ttf OUT.ttf FAMILY STYLE\n" unless defined $style;
open my $file, '<:raw', $in or die "$in: $!\n";
my $font = do { local $/; <$file> };
close $file;

my $tables = unpack 'n', substr($font, 4, 2);
my ($entry) = grep { substr($font, 12 + 16 * $_, 4) eq 'name' } 0 .. $tables - 1;
die "$in: no name table\n" unless defined $entry;
$entry = 12 + 16 * $entry;

my $full = $style eq 'Regular' ? $family : "$family $style";
(my $postscript = "$family-$style") =~ s/ //g;
my ($records, $strings) = ('', '');
for ([1, $family], [2, $style], [4, $full], [6, $postscript]) {
    my $text = encode('UTF-16BE', $_->[1]);
    # platform 3 (Windows), encoding 1 (Unicode), language 0x409 (English), name id
    $records .= pack 'n6', 3, 1, 0x409, $_->[0], length $text, length $strings;
    $strings .= $text;
}
my $table = pack('n3', 0, 4, 6 + length $records) . $records . $strings;

$font .= "\0" x (-length($font) % 4);
substr($font, $entry + 8, 8) = pack 'N2', length $font, length $table;
$font .= $table;
open $file, '>:raw', $out or die "$out: $!\n";
print $file $font;
close $file or die "$out: $!\n";
