#pragma once

// Numbers of the program's resources: dialog templates, strings, icons and the control IDs
// that several dialogs share. The control IDs of one dialog have a header of their own in
// resources/ids/, which its template, its class and whatever else names its controls include.

namespace qm {

// Dialog templates.
inline constexpr int IDD_INTRO = 201;
inline constexpr int IDD_WELCOME = 202;
inline constexpr int IDD_TITLE = 203;
inline constexpr int IDD_PICTURE = 204;
inline constexpr int IDD_PARAGRAPH = 205;
inline constexpr int IDD_LINKS = 206;
inline constexpr int IDD_COMPLETE = 207;
inline constexpr int IDD_SUMMARY = 208;
inline constexpr int IDD_EMAIL = 209;
inline constexpr int IDD_ADDRESS_TIPS = 210;
inline constexpr int IDD_BULLETS = 212;
inline constexpr int IDD_BULLET_TEXT = 213;
inline constexpr int IDD_BACKGROUND = 214;

// Icons of the address tips.
inline constexpr int IDI_COMPUSERVE = 211;
inline constexpr int IDI_MCI_MAIL = 212;
inline constexpr int IDI_PRODIGY = 213;

// Strings.
inline constexpr int IDS_GIF_FILTER = 8;
inline constexpr int IDS_WRITE_ERROR = 9;
inline constexpr int IDS_WRITE_ERROR_CAPTION = 10;
inline constexpr int IDS_LINK_FIRST = 11;  // rows 11 to 23 of the link table
inline constexpr int IDS_LINK_HOMEPAGE = 11;
inline constexpr int IDS_LINK_YAHOO = 12;
inline constexpr int IDS_LINK_VERSION = 13;
inline constexpr int IDS_LINK_DILBERT = 14;
inline constexpr int IDS_LINK_PC_MAGAZINE = 15;
inline constexpr int IDS_LINK_WHITEHOUSE = 16;
inline constexpr int IDS_LINK_STOCK_QUOTES = 17;
inline constexpr int IDS_LINK_COOL_SITE = 18;
inline constexpr int IDS_LINK_NCSA_WHATS_NEW = 19;
inline constexpr int IDS_LINK_WEB_CRAWLER = 20;
inline constexpr int IDS_LINK_CES = 21;
inline constexpr int IDS_LINK_LAPLINK = 22;
inline constexpr int IDS_LINK_HTML_GUIDE = 23;
inline constexpr int IDS_LINK_LAST = 23;
inline constexpr int IDS_BOX_RULE = 24;
inline constexpr int IDS_BOX_CREATED_BY = 25;
inline constexpr int IDS_BOX_MORE_INFO = 26;
inline constexpr int IDS_BOX_STOP_BY = 27;
inline constexpr int IDS_BOX_ADDRESS = 28;
inline constexpr int IDS_MAKERS = 29;
inline constexpr int IDS_CTL3D_LIBRARY = 30;
inline constexpr int IDS_NEED_FILE_NAME = 31;
inline constexpr int IDS_NEED_FILE_NAME_CAPTION = 32;
inline constexpr int IDS_NO_IMAGE_NAME = 33;
inline constexpr int IDS_NO_IMAGE_NAME_CAPTION = 34;
inline constexpr int IDS_HTML_FILTER = 35;
inline constexpr int IDS_COPY_PICTURE = 36;
inline constexpr int IDS_COPY_IMAGE_CAPTION = 37;
inline constexpr int IDS_EMAIL_SENTENCE = 38;
inline constexpr int IDS_TEXT_FILTER = 39;
inline constexpr int IDS_CONFIRM_LOCATION = 41;
inline constexpr int IDS_CONFIRM_LOCATION_CAPTION = 42;
inline constexpr int IDS_COPY_BACKGROUND = 43;

// Control IDs common to the dialogs.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDC_PICTURE_PANEL = 1000;
inline constexpr int IDC_NEXT = 1028;
inline constexpr int IDC_PREVIOUS = 1032;

}  // namespace qm
