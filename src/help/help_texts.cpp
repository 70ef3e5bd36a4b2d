/*
 * Supplies the two help texts, each as a vector with one entry per memo line. Both functions build
 * their vector on the first call and return a reference to that same object afterwards, so callers
 * get no copy and cannot change it through the reference. makeHelpMemo joins the entries with
 * '\n', so an entry must hold no line end of its own, and a blank line needs an entry too.
 */
#include "help/help_texts.h"

// The texts are kept line by line as the windows show them, trailing blanks
// and typing errors included.

const std::vector<std::string>& instructionsText()
{
    // Built once, even when several threads make the first call together. Every entry but the last
    // needs its comma: without it the compiler joins two neighbouring literals, and two memo lines
    // become one with no error. The parentheses in std::string(36, ' ') matter as well: braces
    // would make a string of two characters, code 36 and a blank.
    static const std::vector<std::string> lines = {
        std::string(36, ' ') + "Instructions For Graphical Inspections",
        "",
        "Plotting graphs of real and model-generated data is a very useful way of comparing them ",
        "visually. In particular, graphical examination/evaluation becomes especially important ",
        "when one deals with highly non-stationary ,transient dynamics (such as S-shaped or ",
        "boom-then-collapse). For such non-stationary series, statistical measures are not ",
        "meaningful. A more appropriate approach is to identify some defining characteristics. ",
        "(such as maximum, minimum, inflection point, time to settle, etc.), measure them graphically",
        "for real&simulated patterns and compare them. Graphical inspection toolbox helps the user ",
        "measure minima, maxima, inflection points, etc. on the graph. When the right button is ",
        "clicked on a point on graph a menu pops up consisting of two markers. The user \"marks\" this ",
        "point by marker1, and then marks another point by marker2. The user can then choose min, ",
        "max or inflection in the pop-up menu and the program will display the results in the Results",
        "Sheet. Furthermore, after having found, say the maxima for both real and model-generated ",
        "graphs, one can again \"mark\" these two maxima by two markers and later choose the \"distance\"",
        "option in order to find the difference between real max and model-generated max.",
        " ",
    };
    // The reference stays valid until statics are destroyed at program exit, so a caller may keep
    // it.
    return lines;
}

// The memo that shows this text can be edited, but it works on its own joined copy; the vector
// stays as it is, and the next window starts from the full text again.
const std::vector<std::string>& usageRulesText()
{
    // The 47 blanks belong to the first entry, and the memo does not wrap, so they indent the
    // title. Entries "" and " " differ: the second puts a real blank on its line, which is copied
    // along with the text.
    static const std::vector<std::string> lines = {
        std::string(47, ' ') + "Important Usage Rules for Quorvel",
        "",
        "1. There must be no empty spaces in the data. If you are going to compare two data sets they ",
        "must be of the same dimension.",
        "",
        "2. The tables used in the program must be text files with the columns tab-delimited. If the table ",
        "comes from STELLA or Vensim it must be saved in text format; if it is an Excel worksheet it must ",
        "be saved as tab-delimited.",
        "",
        "3. If you want to work with a table saved from STELLA you have to open the file first and change ",
        "the word \"final\" in the last row of the time column, into numeric value. Otherwise this creates ",
        "serious problems.",
        " ",
        "4. 'dt' is the time step in the two sequential data points.(Typically 1) 'Initial time' is the time of the ",
        "first data point.(Typically 0)",
        "",
        "5. 'dt' and 'initial time' must be correctly supplied to the program to prevent the wrong ",
        "calculations and results.",
        "",
        "6. In computing Autocorrelations, Partial Autocorrelations, and Crosscorrelations, note that the ",
        "default value of the max lag is 30.If your number of data points is less than this value you have ",
        "to adjust it. Otherwise program will give an error.(As a rule of thumb, the max \"lag\" must be less",
        "then 1/4 of the total data points, to yield reliable correlation estimates.)",
        "",
        "7. In estimating the amplitute, you must supply 'dt' and your estimated 'period' correctly.",
        "",
        "8. After making regression, the program itself creates a new worksheet and puts the       ",
        "trend-removed version of the original variables in this new worksheet. If you are doing  multi-step ",
        "validation test, these new detrended variables will be automatically selected from this worksheet",
        "in the next step.",
        "",
        "9. All variables that are on active (open) worksheets are automatically \"available\" for statistical ",
        "analysis. Once a worksheet is closed, the variables on that worksheet become unavailable. So ",
        "never close a worksheet until you are done analysing the variables.",
        "",
        "10. Graphics can be rescaled by pressing options button (right most).",
        "",
    };
    return lines;
}
