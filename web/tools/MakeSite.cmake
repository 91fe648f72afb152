# SPDX-License-Identifier: MIT
# Makes the page's files that come from the window's description: the
# description itself as a script, the page with its title and policy, and the
# style sheet with the font's family name.
#
#   cmake -DDESCRIPTION=<json> -DSOURCE=<web/site> -DSITE=<site> -DCSP=<policy> -P MakeSite.cmake
file(READ ${DESCRIPTION} json)

string(JSON GBT4334_PANEL GET "${json}" name)
string(JSON caption GET "${json}" caption)
string(JSON box_title GET "${json}" applicationTitle)
string(JSON GBT4334_FONT_FACE GET "${json}" font face)

# Texts inside HTML: & < > " escaped.
function(html_escaped out text)
    string(REPLACE "&" "&amp;" text "${text}")
    string(REPLACE "<" "&lt;" text "${text}")
    string(REPLACE ">" "&gt;" text "${text}")
    string(REPLACE "\"" "&quot;" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()
html_escaped(GBT4334_CAPTION "${caption}")
html_escaped(GBT4334_BOX_TITLE "${box_title}")
html_escaped(GBT4334_CSP "${CSP}")

configure_file(${SOURCE}/index.html.in ${SITE}/index.html @ONLY)
configure_file(${SOURCE}/page.css.in ${SITE}/page.css @ONLY)
file(WRITE ${SITE}/description.js.new "// The window's description.\nvar GBT4334_DESCRIPTION = ${json};\n")
file(COPY_FILE ${SITE}/description.js.new ${SITE}/description.js ONLY_IF_DIFFERENT)
file(REMOVE ${SITE}/description.js.new)
