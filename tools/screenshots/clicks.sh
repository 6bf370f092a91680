# SPDX-FileCopyrightText: 2026 Vendrimo contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the screenshot scripts: a player's clicks on the game's window, at places in pixels
# of the unscaled layout, on a screen of Qt scale factor $scale (1 unless set), and screenshots of
# the whole X screen into $top/docs/.
scaled() { awk "BEGIN { printf \"%d\", $1 * ${scale:-1} + 0.5 }"; }
shot() { import -window root "$top/docs/$1"; }
click() { xdotool mousemove "$(scaled "$1")" "$(scaled "$2")" click 1; sleep 0.2; }
key() { # the middle of a key tile, by letter
  case $1 in
    Q) click 30 319;; W) click 59 319;; E) click 89 319;; R) click 119 319;; T) click 147 319;;
    Y) click 175 319;; U) click 203 319;; I) click 233 319;; O) click 262 319;; P) click 290 319;;
    A) click 43 347;; S) click 73 347;; D) click 103 347;; F) click 131 347;; G) click 159 347;;
    H) click 187 347;; J) click 216 347;; K) click 244 347;; L) click 272 347;;
    Z) click 53 375;; X) click 85 375;; C) click 115 375;; V) click 145 375;; B) click 175 375;;
    N) click 204 375;; M) click 234 375;; " ") click 154 403;;
  esac
}
