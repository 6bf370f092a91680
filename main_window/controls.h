// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's controls under their designer names; the window's children own them.
#pragma once

class Bevel;
class Edit;
class Label;
class ListBox;
class Panel;
class Picture;
class Timer;
class UpDown;

struct Controls {
    Picture* Image1;  // the map
    Bevel* Bevel1;    // the frame around the keyboard
    // key tiles, A to Z: Image15 .. Image40
    Picture *Image15, *Image16, *Image17, *Image18, *Image19, *Image20, *Image21, *Image22, *Image23,
        *Image24, *Image25, *Image26, *Image27, *Image28, *Image29, *Image30, *Image31, *Image32,
        *Image33, *Image34, *Image35, *Image36, *Image37, *Image38, *Image39, *Image40;
    // key captions, A to Z
    Label *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9, *Label10, *Label11,
        *Label12, *Label24, *Label25, *Label26, *Label27, *Label28, *Label29, *Label30, *Label31,
        *Label32, *Label33, *Label34, *Label35, *Label36, *Label37, *Label38;
    Picture* Image41; // "OPNIEUW"
    Label* Label39;
    Label* Label40;   // "GERADEN", the pale shadow
    Picture* Image88; // "STOPPEN"
    Label* Label41;
    Picture* Image42; // the place marker
    Picture* Image43; // "AANPASSEN"
    Label* Label45;
    Picture* Image45; // the space bar
    // gallows stages 1 to 13 are Image2 .. Image14; the miss counter lies between 1 and 2
    Picture* Image2;
    Label* Label56;
    Picture *Image3, *Image4, *Image5, *Image6, *Image7, *Image8, *Image9, *Image10, *Image11,
        *Image12, *Image13;
    Label* Label55; // "GERADEN", white
    Picture* Image14;
    Label* Label57; // "Spatie"
    // letter slots 1 to 15 and their captions
    Panel *Panel1, *Panel2, *Panel3, *Panel4, *Panel5, *Panel6, *Panel7, *Panel8, *Panel9, *Panel10,
        *Panel11, *Panel12, *Panel13, *Panel14, *Panel15;
    Label *Label1, *Label13, *Label14, *Label15, *Label16, *Label17, *Label18, *Label19, *Label20,
        *Label21, *Label22, *Label23, *Label42, *Label43, *Label44;
    // the place editor
    Panel* Panel16;
    Label *Label46, *Label47, *Label48, *Label49, *Label50;
    Picture* Image44; // "KLAAR"
    Label* Label51;
    Label *Label52, *Label53, *Label54;
    Edit* Edit3;      // place name
    UpDown* UpDown1;  // place number
    Edit* Edit6;      // shows the place number
    ListBox* ListBox1;
    Timer* Timer1;    // the win banner, 100 ms
    Timer* Timer2;    // the hidden editor gesture, 2500 ms
};
