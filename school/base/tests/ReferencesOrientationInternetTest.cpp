// The school base creates the orientation and web-publication tables with
// the tables their references name: each reference field, whether it may be
// 0, and the tables it reaches (by genre: the genre map's).
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "school/base/BaseXiSco.h"
#include "school/base/EntetesBaseSco.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/model/life/TablesScoDossiersEleves.h"
#include "school/model/life/TablesScoEleves.h"
#include "school/model/life/TablesScoInternet.h"
#include "school/model/life/TablesScoOrientation.h"
#include "school/model/people/TableSco_StatsUtilisateurInternet.h"

namespace tessaron {
namespace {

// The references of ATable in declaration order, one line each: the field,
// " 0" when it may be 0, then its target tables by name.
std::vector<std::string> References(const TXiClientServeur_* ATable) {
  std::vector<std::string> r;
  for (const auto& x : ATable->Referencements()) {
    // The cast is unchecked: it relies on each entry of Referencements() being a
    // TImplReferencement, the type through which the field and its null permission are read here.
    const auto& i = static_cast<const TImplReferencement&>(*x);
    // The set sorts the names and drops duplicates, so the text does not depend on the order in
    // which TablesCibles() gives the tables. Expected lines must therefore list their targets
    // alphabetically.
    std::set<std::string> LNoms;
    for (TXiClientServeur_* t : x->TablesCibles())
      if (t) LNoms.insert(VersUtf8(t->Classe().Nom));
    // A nullable reference gives for instance "NumeroNature 0 -> TXiNature", a required one
    // "NumeroNiveau -> TXiNiveau". A reference without any target would end at the arrow.
    std::string s = VersUtf8(i.Champ()->NomChamp()) + (i.NullAutorise() ? " 0" : "") + " ->";
    for (const std::string& n : LNoms) s += " " + n;
    r.push_back(s);
  }
  return r;
}

TEST(ReferencesOrientationInternet, LesTablesDeLaBaseVisentLeursCibles) {
  TBaseScoEssai b;
  using V = std::vector<std::string>;
  // The order of the strings within a row matters, since References() follows the declaration
  // order; a field added, moved or made nullable in one of these tables changes its row.
  // References by genre list several targets: NumeroPublic reaches eight tables, and
  // NumeroUtilisateur the same ones without TXiClasse and TXiGroupe.
  const struct {
    const TXiClientServeur_* Table;
    V Attendues;
  } LCas[] = {
      {b->XiSpecialite(),
       V{"NumeroOrientation -> TXiOrientation", "NumeroSecteurDActivite 0 -> TXiSecteurDActivite"}},
      {b->XiRelationSpecialiteOption(),
       V{"NumeroSpecialite -> TXiSpecialite", "NumeroOption -> TXiOption"}},
      {b->XiRelationOptionEtablissement(),
       V{"NumeroRelationSpecialiteOption -> TXiRelationSpecialiteOption",
         "NumeroEtablissement -> TXiEtablissement"}},
      {b->XiRelationOrientationEtablissement(),
       V{"NumeroOrientation -> TXiOrientation", "NumeroEtablissement -> TXiEtablissement"}},
      {b->XiRelationSpecialiteEtablissement(),
       V{"NumeroSpecialite -> TXiSpecialite", "NumeroEtablissement -> TXiEtablissement"}},
      {b->XiRelationEtablissementLV1(),
       V{"NumeroEtablissement -> TXiEtablissement", "NumeroLV1 -> TXiLV1"}},
      {b->XiRelationOrientationNiveau(),
       V{"NumeroNiveau -> TXiNiveau", "NumeroOrientation -> TXiOrientation",
         "NumeroNature 0 -> TXiNature"}},
      {b->XiOrientationEleve(),
       V{"NumeroEleve -> TXiEleve", "NumeroEtablissement 0 -> TXiEtablissement",
         "NumeroOption 0 -> TXiOption", "NumeroOrientation 0 -> TXiOrientation",
         "NumeroSpecialite 0 -> TXiSpecialite", "NumeroZone 0 -> TXiZone"}},
      {b->XiInternetReponseQuest(),
       V{"NumeroInternetInfosDiverses -> TXiInternetInfosDiverses", "NumeroEleve -> TXiEleve"}},
      {b->XiInternetRelationActualiteDocJointEtablissement(),
       V{"NumeroDocJointEtablissement -> TXiDocJointEtablissement",
         "NumeroInternetActualite -> TXiInternetInfosDiverses"}},
      {b->XiInternetRelationEvenementDocJointEtablissement(),
       V{"NumeroDocJointEtablissement -> TXiDocJointEtablissement",
         "NumeroInternetEvenement -> TXiInternetEvenement"}},
      {b->XiInternetRelationActualitePublic(),
       V{"NumeroInternetActualite -> TXiInternetInfosDiverses",
         "NumeroPublic -> TXiClasse TXiEleve TXiGroupe TXiInspecteurPedagogique TXiMaitreDeStage "
         "TXiPersonnel TXiProfesseur TXiResponsable"}},
      {b->XiInternetRelationEvenementPublic(),
       V{"NumeroInternetEvenement -> TXiInternetEvenement",
         "NumeroPublic -> TXiClasse TXiEleve TXiGroupe TXiInspecteurPedagogique TXiMaitreDeStage "
         "TXiPersonnel TXiProfesseur TXiResponsable"}},
      {b->XiStatsUtilisateurInternet(),
       V{"NumeroUtilisateur -> TXiEleve TXiInspecteurPedagogique TXiMaitreDeStage TXiPersonnel "
         "TXiProfesseur TXiResponsable"}},
  };
  for (const auto& c : LCas) {
    // Fatal, because the next line already dereferences the table; a null one ends the whole test,
    // leaving the later rows unchecked.
    ASSERT_NE(c.Table, nullptr);
    // Adds the table's name to a failure message, which would otherwise show only two lists of
    // strings.
    SCOPED_TRACE(VersUtf8(c.Table->Classe().Nom));
    EXPECT_EQ(References(c.Table), c.Attendues);
  }
}

// A pupil's orientation row and a staff member's statistics in the real
// base: the rows they name must exist.
TEST(ReferencesOrientationInternet, UneLigneSansSaCibleEstRefusee) {
  TBaseScoEssai b;
  TypeOrientationEleve o;
  // The row names no pupil. NumeroEleve is the one reference of this table that may not be 0, so
  // it alone is enough to have the creation refused.
  b->XiOrientationEleve()->InitialiserArticle(&o);
  EXPECT_THROW(b->XiOrientationEleve()->CreerArticle(o), EExceptionReferencementInvalide);
  TypeStatsUtilisateurInternet s;
  b->XiStatsUtilisateurInternet()->InitialiserArticle(&s);
  // Espace takes part in deciding which table NumeroUtilisateur is looked up in, so it has to be
  // set along with the number for the reference to have a meaning.
  s.Espace = Espace_Etablissement;
  s.NumeroUtilisateur = 1;
  EXPECT_THROW(b->XiStatsUtilisateurInternet()->CreerArticle(s), EExceptionReferencementInvalide);
  // Only Espace changes between the two attempts. The same number 1 is refused under
  // Espace_Etablissement and accepted under Mobile_Professeur, which shows that the check follows
  // the genre and not the number alone. The record is reused as it stands after the refused
  // creation.
  s.Espace = Mobile_Professeur;
  EXPECT_NE(b->XiStatsUtilisateurInternet()->CreerArticle(s), 0u);
}

}  // namespace
}  // namespace tessaron
