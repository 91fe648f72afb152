-- SPDX-License-Identifier: MIT
-- The guides link each other as .md files, which is what a reader of the
-- sources follows; rendered, they are .html files side by side.
function Link(link)
  link.target = link.target:gsub("^([^:/#]+)%.md(#?)", "%1.html%2")
  return link
end
