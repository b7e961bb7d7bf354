// Help pages read without a toolkit: the page's values, the pages refused,
// and the title the hints read, as tables of texts.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "console/controls/modeles/PagesAide.h"

namespace tessaron {
namespace {

// Shared by the first and last tests. One page gathers the forms the full reader must handle: CRLF
// line ends, a character code between quoted pieces (#233 is é), a doubled quote standing for one
// apostrophe, and a value carried to the next line by a trailing +.
const std::string KPageComplete =
    "object Aide: TCvTraductionEditeur\r\n"
    "  Titre = 'Les cong'#233's d''hiver'\r\n"
    "  TypeCourant = CvConfirmation\r\n"
    "  Header.LargeurPage = 8000\r\n"
    "  Header.HauteurPage = 4000\r\n"
    "  TexteRiche = '<p>Une</p>' +\r\n"
    "    '<p>'#233't'#233'</p>'\r\n"
    "  Aide.Possible = False\r\n"
    "  Confirmation.Possible = True\r\n"
    "  Confirmation.Boutons = [CvBCancel, CvBOK]\r\n"
    "end\r\n";

TEST(PagesAide, LitLesValeursDUnePage) {
  // The UTF-8 byte order mark put in front must be skipped, or the first line would no longer
  // start with object.
  const std::optional<TPageAide> p = LirePageAide("\xEF\xBB\xBF" + KPageComplete);
  // Stops the test here on a refused page, since the lines below dereference p.
  ASSERT_TRUE(p);
  EXPECT_EQ(p->Titre, u"Les congés d'hiver");
  // The type name is read as an index, the same one under which the Confirmation lines are stored
  // in Possibilites.
  EXPECT_EQ(p->TypeCourant, 3);
  EXPECT_EQ(p->LargeurPage, 8000);
  EXPECT_EQ(p->HauteurPage, 4000);
  EXPECT_EQ(p->TexteRiche, u"<p>Une</p><p>été</p>");
  // An entry the page never mentions stays empty, which differs from entry 4: Aide.Possible =
  // False gives it a value that holds false.
  EXPECT_FALSE(p->Possibilites[0]);
  ASSERT_TRUE(p->Possibilites[3]);
  EXPECT_TRUE(p->Possibilites[3]->Possible);
  // The button list becomes a bit mask, here 32 + 64 = 96, so the order of the names in the
  // brackets leaves no trace.
  EXPECT_EQ(p->Possibilites[3]->Boutons, (1u << 5) | (1u << 6));
  ASSERT_TRUE(p->Possibilites[4]);
  EXPECT_FALSE(p->Possibilites[4]->Possible);
}

TEST(PagesAide, RefuseLesTextesQuiNeSontPasDesPages) {
  const std::string e = "object Aide: TCvTraductionEditeur\n";
  // One bad element refuses the whole page; no partial result comes back. The code #65536 is just
  // past 65535, the largest value one UTF-16 unit holds.
  const std::string_view KRefuses[] = {
      "",
      "object Aide: TForm\nend\n",
      "object Aide: TCvTraductionEditeur\n  Titre = 'x'\n",      // no end
      "object Aide: TCvTraductionEditeur\n  Titre = 'x\nend\n",  // unclosed quote
      "object Aide: TCvTraductionEditeur\n  Inconnue = 1\nend\n",
      "object Aide: TCvTraductionEditeur\n  object B: TCvTraductionEditeur\n  end\nend\n",
      "object Aide: TCvTraductionEditeur\n  TypeCourant = CvAutre\nend\n",
      "object Aide: TCvTraductionEditeur\n  Header.LargeurPage = 9999999\nend\n",
      "object Aide: TCvTraductionEditeur\n  Header.LargeurPage = -5\nend\n",
      "object Aide: TCvTraductionEditeur\n  Titre = 'a'#65536\nend\n",
      "object Aide: TCvTraductionEditeur\n  Titre = 'a'#\nend\n",
      "object Aide: TCvTraductionEditeur\n  Titre = 'a' +\n",  // continuation past the end
      "object Aide: TCvTraductionEditeur\n  Titre = 'a' 'b' x\nend\n",
      "object Aide: TCvTraductionEditeur\n  Aide.Possible = Oui\nend\n",
      "object Aide: TCvTraductionEditeur\n  Aide.Boutons = [CvBOK,]\nend\n",
      "object Aide: TCvTraductionEditeur\n  Aide.Boutons = [CvBPeutEtre]\nend\n",
      "object Aide: TCvTraductionEditeur\nend\nobject Autre: TCvTraductionEditeur\nend\n",
  };
  for (std::string_view t : KRefuses) EXPECT_FALSE(LirePageAide(t)) << t;
  // The quoted text alone fills the size limit, so the header and end push the page over it
  // whatever the constant's value. The page is otherwise well formed, which leaves size as the
  // reason for refusal.
  EXPECT_FALSE(LirePageAide(e + "  Titre = '" + std::string(KTailleMaxPageAide, 'a') + "'\nend\n"));
}

// This reader looks only for the title line, so it accepts a page with no end, but the line must
// follow a line feed and be indented by exactly two spaces. One leading space of the title is
// dropped. Failure gives an empty string, not an empty optional.
TEST(PagesAide, TitreCommeLeLisentLesBulles) {
  struct TCas {
    std::string_view Texte;
    std::u16string_view Titre;
  } const KCas[] = {
      {"object A: T\r\n  Titre = 'Les cong'#233's scolaires'\r\n", u"Les congés scolaires"},
      {"object A: T\n  Titre = ' Un espace en moins'\n", u"Un espace en moins"},
      {"object A: T\n  Titre = 'Fin'#13#10\n", u"Fin\r\n"},
      {"object A: T\n  Titre = 'Fin du texte'", u"Fin du texte"},
      {"object A: T\n  Titre = 'x'#233", u"x\u00E9"},
      {"object A: T\n  Titre = 'cl'#233\n", u"cl\u00E9"},
      {"object A: T\n  Titre = 'Caf'#233'\n", u""},    // the reopened text never closes
      {"object A: T\n  Titre = 'a'#2x3'b'\n", u""},    // a non-digit in a code
      {"object A: T\n  Titre = 'a'#'b'\n", u""},       // an empty code
      {"object A: T\n  Titre = 'a'#99999'b'\n", u""},  // beyond one unit
      {"object A: T\n  Titre = 'a' + \n", u""},        // anything else after a quote
      {"object A: T\n  Titre = 'l''ecole'\n", u""},    // as the hint reader has it
      {"object A: T\n  Titre = 'sans fin\n", u""},
      {"object A: T\n Titre = 'mal indente'\n", u""},
      {"  Titre = 'sans saut de ligne avant'\n", u""},
      {"object A: T\n  TexteRiche = 'x'\n  Titre = 'Second'\n", u"Second"},
  };
  for (const TCas& c : KCas) EXPECT_EQ(TitrePageAide(c.Texte), c.Titre) << c.Texte;
}

// The two readers agree on plain titles and character codes but part on a doubled quote: the full
// reader gets a title from KPageComplete, the hints' reader gets nothing.
TEST(PagesAide, TitreDeLaPageEtTitreDesBullesConcordent) {
  // A doubled quote is "anything else" to the hints' reader.
  EXPECT_EQ(TitrePageAide(KPageComplete), u"");
  // The same title line goes to both readers: bare after a line feed for the hints, inside a
  // complete object for the full reader.
  EXPECT_EQ(
      TitrePageAide("\n  Titre = 'Les cong'#233's'\n"),
      LirePageAide("object A: TCvTraductionEditeur\n  Titre = 'Les cong'#233's'\nend\n")->Titre);
}

}  // namespace
}  // namespace tessaron
