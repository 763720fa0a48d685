// The page command "Lastfall": the EN 1990 combinations of the page's document.
#pragma once

#include <memory>
#include <string>

class CSyncObj;

// teillastfaelle is the request's value of "Teillastfälle"; only "true"
// switches the partial load cases on. The page gets its document with the
// combinations, or its data text unchanged when it has none or is no document.
void SeiteLastfall(std::unique_ptr<CSyncObj> anfrage, const std::string& teillastfaelle);
