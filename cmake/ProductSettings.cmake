# SPDX-FileCopyrightText: 2026 Example Maker
# SPDX-License-Identifier: Apache-2.0
# Values that belong to the maker, not to the program's logic. A distributor sets them at configure
# time (-DSW_MAKER_NAME=... and so on); the defaults are neutral placeholders. They reach the code
# through the generated header product/product_settings.h of the `product_settings` target.
set(SW_APP_ID "org.example.Schleierwerk" CACHE STRING
    "Reverse-DNS application id: desktop entry, icon, AppStream and the window's desktop file name")
set(SW_DEFAULT_RECIPIENT "support@example.org" CACHE STRING
    "Built-in e-mail recipient, heads the recipient list and cannot be deleted")
set(SW_SUPPORT_EMAIL "support@example.org" CACHE STRING "The maker's support e-mail address")
set(SW_MAKER_NAME "Example Maker" CACHE STRING "The maker's name, shown in the copyright line")
set(SW_MAKER_WEBSITE "https://example.org/" CACHE STRING "The maker's web site")
set(SW_PRODUCT_PAGE "https://example.org/schleierwerk/" CACHE STRING "The product's web page")
set(SW_DONATION_PAGE "https://example.org/donate/" CACHE STRING
    "Where the donation button leads (https); empty switches the donation sheet and its menu item off")
set(SW_BUGTRACKER_URL "https://example.org/schleierwerk/issues/" CACHE STRING
    "Where users report problems (AppStream listing); empty leaves it out")
set(SW_HELP_URL "https://example.org/schleierwerk/help/" CACHE STRING
    "The online help (AppStream listing); empty leaves it out")
set(SW_SOURCE_URL "https://example.org/schleierwerk/source/" CACHE STRING
    "Where the source code can be browsed (AppStream listing, copyright file); empty leaves it out")
set(SW_COPYRIGHT_FIRST_YEAR "2026" CACHE STRING "First year of the copyright line")
set(SW_PRODUCT_PAGE_DE "https://example.org/de/schleierwerk/" CACHE STRING
    "The product's web page in German (the update window links to it in Germany, Austria and Switzerland)")
set(SW_UPDATE_FEED_URL "https://example.org/updates/veil_works.plist" CACHE STRING
    "HTTPS address of the update feed")
set(SW_UPDATE_PUBLIC_KEY "" CACHE STRING
    "The key line of the minisign public key that signs update payloads; empty switches installing updates off (the update window then offers the manual download only)")

# A donation address that is set must be one the browser can be handed safely; an empty one
# turns the donation off.
if(NOT SW_DONATION_PAGE STREQUAL "" AND NOT SW_DONATION_PAGE MATCHES "^https://[^/?#]+")
    message(FATAL_ERROR "SW_DONATION_PAGE must be an https address or empty, not '${SW_DONATION_PAGE}'")
endif()

configure_file(${CMAKE_CURRENT_LIST_DIR}/product_settings.h.in
               ${CMAKE_BINARY_DIR}/generated/product/product_settings.h @ONLY)
add_library(product_settings INTERFACE)
target_include_directories(product_settings INTERFACE ${CMAKE_BINARY_DIR}/generated)
