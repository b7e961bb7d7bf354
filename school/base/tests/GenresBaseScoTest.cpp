// The genre map of the school base: its enumerations and associations, the
// accessors by kind, values without a table or outside their enumeration,
// and the references by kind that the tables declare through it.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

#include "school/base/BaseXiSco.h"
#include "school/base/EntetesBaseSco.h"
#include "school/model/core/Type_GenreEspace.h"
#include "school/model/core/Type_GenreIndividuAuteur.h"
#include "school/model/grading/Type_GenreConvocationConseil.h"
#include "school/model/grading/Type_ParticipantConseil.h"
#include "school/model/life/Type_GenreAbsenceRetard.h"
#include "school/model/life/Type_GenreConvocationVieScolaire.h"
#include "school/model/life/Type_GenreElementDossier.h"
#include "school/model/life/Type_GenreEvenementVS.h"
#include "school/model/life/Type_GenreInternetPublic.h"
#include "school/model/life/Type_GenreProprietaireDocJointEleve.h"
#include "school/model/life/Type_GenreRencontre.h"
#include "school/model/settings/Type_GenreFamille.h"
#include "school/model/structure/TableSco_Correspondance.h"
#include "school/model/structure/Type_GenreGenerationAutomatiquePartie.h"
#include "school/model/timetable/TableSco_AnnulationCours.h"
#include "valeurs/EnumeresModele.h"

namespace tessaron {
namespace {

// Holds one school base for the length of a test. The base is released by Detruire, not by a
// counted pointer, and doing so in a destructor covers a test left early by a failed ASSERT.
// Tables and maps obtained from the base must not be used after this object is gone.
class TBaseGenresPossedee {
 public:
  TBaseGenresPossedee() : FBase(CreerNonCompte<TBaseXiSco>()) {}
  ~TBaseGenresPossedee() { FBase->Detruire(); }
  // Copying is forbidden because two holders of the same pointer would each call Detruire on it.
  TBaseGenresPossedee(const TBaseGenresPossedee&) = delete;
  TBaseGenresPossedee& operator=(const TBaseGenresPossedee&) = delete;
  // Gives access to the base without passing on ownership; callers must not destroy what they get.
  TBaseXiSco* operator->() const { return FBase; }

 private:
  TBaseXiSco* FBase;
};

// Guards the size of the whole map: adding or removing an enumeration or an association changes
// one of the two totals, which then have to be updated here together with the map.
TEST(GenresBaseSco, TrenteQuatreEnumerationsCentTrenteEtUneAssociationsVersLesTablesDeLaBase) {
  TBaseGenresPossedee b;
  // A reference into the base, valid as long as b lives.
  const TAssocParGenreValeurEtTable& g = *b->GenresAssoc();
  ASSERT_EQ(g.Genres().size(), 34u);
  size_t LAssociations = 0;
  for (const TInfoType* t : g.Genres()) {
    const std::vector<TXiClientServeur_*> LTables = g.Tables(t);
    // One entry per value of the enumeration, those without a table too.
    EXPECT_EQ(LTables.size(), t->NomsEnumeration.size()) << VersUtf8(t->Nom);
    for (TXiClientServeur_* x : LTables) {
      // A value without a table keeps its null slot, which counts in the size check above but not
      // among the associations. Values sharing a table count once each, so the total is one of
      // values served, not of distinct tables.
      if (!x) continue;
      ++LAssociations;
      // Going from the table to its class and back through the base must return the same pointer.
      // A table of another base, or one the base does not know by its class, would fail here.
      EXPECT_EQ(b->GetTableDeClasse(x->Classe()), x) << VersUtf8(t->Nom);
    }
  }
  EXPECT_EQ(LAssociations, 131u);
}

TEST(GenresBaseSco, AccesseursParGenre) {
  TBaseGenresPossedee b;
  // Both pointers are worked out while the array is filled, so all the accessors have run before
  // the first comparison. Tables are compared by address, and Cas names the failing line since a
  // pointer would say little.
  const struct {
    TXiClientServeur_* Trouvee;
    TXiClientServeur_* Attendue;
    const char* Cas;
  } LCas[] = {
      {b->GetTableDeGenreRessource(TypeGenreRessource::Professeur), b->XiProfesseur(),
       "Professeur"},
      {b->GetTableDeGenreRessource(TypeGenreRessource::Groupe), b->XiGroupe(), "Groupe"},
      {b->GetTableDeGenreRessource(TypeGenreRessource::Classe), b->XiClasse(), "Classe"},
      {b->GetTableDeGenreRessource(TypeGenreRessource::PartieDivision), b->XiPartieDeClasse(),
       "PartieDivision"},
      {b->GetTableDeGenreRessource(TypeGenreRessource::Salle), b->XiSalle(), "Salle"},
      {b->GetTableDeGenreArticleDispo(TypeGenreArticleDispo::GA_Professeur), b->XiProfesseur(),
       "GA_Professeur"},
      {b->GetTableDeGenreArticleDispo(TypeGenreArticleDispo::GA_Cours), b->XiCours(), "GA_Cours"},
      {b->GetTableDeGenreRessourceEx(ProfesseurEx), b->XiProfesseur(), "ProfesseurEx"},
      {b->GetTableDeGenreRessourceEx(PersonnelEx), b->XiPersonnel(), "PersonnelEx"},
      {b->GetTableDeGenreRessourceEx(MatiereEx), nullptr, "MatiereEx"},
      {b->GetTableDeGenreRessourceEx(PartitionEx), nullptr, "PartitionEx"},
      {b->GetTableDeGenreRessourceEx(InvalideEx), nullptr, "InvalideEx"},
      {b->GetTableDeGenreFamille(FAM_Aucun), nullptr, "FAM_Aucun"},
      {b->GetTableDeGenreFamille(FAM_Classe), b->XiClasse(), "FAM_Classe"},
      {b->GetTableDeGenreFamille(FAM_Cours), b->XiCours(), "FAM_Cours"},
      {b->GetTableDeParticipantConseil(PC_Professeur), b->XiProfesseur(), "PC_Professeur"},
      {b->GetTableDeParticipantConseil(PC_Personnel), b->XiPersonnel(), "PC_Personnel"},
      {b->GetTableDeGenreConvocationConseil(GCC_President), b->XiPersonnel(), "GCC_President"},
      {b->GetTableDeGenreConvocationConseil(GCC_Eleve), b->XiEleve(), "GCC_Eleve"},
      {b->GetTableDeGenreConvocationConseil(GCC_AutrePersonnel), b->XiPersonnel(),
       "GCC_AutrePersonnel"},
      {b->GetTableDeGenreRencontre(GR_Aucun), nullptr, "GR_Aucun"},
      {b->GetTableDeGenreRencontre(GR_Session), b->XiSessionRencontre(), "GR_Session"},
      {b->GetTableDeGenreRencontre(GR_Rencontre), b->XiRencontre(), "GR_Rencontre"},
      // Outside the enumeration.
      {b->GetTableDeGenreRessource(static_cast<TypeGenreRessource>(5)), nullptr,
       "TypeGenreRessource(5)"},
      {b->GetTableDeGenreRessourceEx(static_cast<TypeGenreRessourceEx>(11)), nullptr,
       "TypeGenreRessourceEx(11)"},
      {b->GetTableDeGenreRencontre(static_cast<TypeGenreRencontre>(255)), nullptr,
       "TypeGenreRencontre(255)"},
      {b->GetTableDeGenreFamille(static_cast<TypeGenreFamille>(8)), nullptr, "TypeGenreFamille(8)"},
  };
  // EXPECT lets the loop go on, so one run reports all the wrong accessors.
  for (const auto& c : LCas) EXPECT_EQ(c.Trouvee, c.Attendue) << c.Cas;
}

TEST(GenresBaseSco, ValeursPartageantUneTableEtValeursSansTable) {
  TBaseGenresPossedee b;
  // The enumeration is picked by the type of the argument to Table, so constants of different
  // enumerations can share an ordinal without being confused. Pass the typed constant, not a plain
  // integer.
  const TAssocParGenreValeurEtTable& g = *b->GenresAssoc();
  // One table for several values.
  EXPECT_EQ(g.Table(GI_MaitreDeStage), b->XiMaitreDeStage());
  // Shares its table with GI_MaitreDeStage, whereas GI_ResponsableEntreprise leads to the company
  // table: going from a table back to a single value is therefore not possible in general.
  EXPECT_EQ(g.Table(GI_PersonnelEntreprise), b->XiMaitreDeStage());
  EXPECT_EQ(g.Table(GI_ResponsableEntreprise), b->XiEntreprise());
  EXPECT_EQ(g.Table(GEVS_DossierVS), b->XiDossier());
  EXPECT_EQ(g.Table(GEVS_MemoEleve), b->XiMemoEleve());
  // The staff of the establishment's space are its users.
  EXPECT_EQ(g.Table(Espace_Etablissement), b->XiPersonnel());
  // Values the map does not name: no table.
  const std::vector<TXiClientServeur_*> LSansTable = {
      g.Table(GI_Academie),      g.Table(GIA_Administratif), g.Table(GPDJE_Administratif),
      g.Table(CVS_Comportement), g.Table(GE_AbsenceRepas),   g.Table(GE_PassageInfirmerie),
      g.Table(Espace_Commun),    g.Table(Mobile_Commun),     g.Table(Mobile_Eleve),
      g.Table(SalleKiV),         g.Table(cacManuelle),       g.Table(GAPAucun),
      g.Table(GIE_Autres),
  };
  // The index is the only clue in a failure message. It counts from 0 along the list, so 4 means
  // GE_AbsenceRepas.
  for (size_t i = 0; i < LSansTable.size(); ++i) EXPECT_EQ(LSansTable[i], nullptr) << i;
}

TEST(GenresBaseSco, UneEnumerationJamaisAssocieeNeDonneAucuneTable) {
  TBaseGenresPossedee b;
  const TAssocParGenreValeurEtTable& g = *b->GenresAssoc();
  // The counter is an int on purpose: in an 8-bit unsigned type, v <= 255 would hold for ever and
  // the loop would not end. The range covers every value one byte can hold, declared or not.
  for (int v = 0; v <= 255; ++v) {
    EXPECT_EQ(g.Table(static_cast<TypeNatureLienExterne>(v)), nullptr) << v;
    EXPECT_EQ(g.Table(static_cast<TypeGenreAnnee>(v)), nullptr) << v;
  }
  // An enumeration that was never associated gives an empty list, unlike an associated one, which
  // has a slot for each value even where the table is null. Code indexing the result by ordinal
  // must check its size first.
  EXPECT_TRUE(g.Tables(InfoType<TypeNatureLienExterne>()).empty());
}

// The ordinals that stored records hold, and values that no table serves
// but that stored records may still hold.
TEST(GenresBaseSco, OrdinauxEtNombresDeValeurs) {
  // Both columns are int64_t so that enumerators and the Max of a type description fit in the same
  // table. Inserting a value ahead of one listed here shifts it: with one more before FAM_Eleve,
  // it would become 3, and a record holding 2 would be read as something else.
  const struct {
    int64_t Valeur;
    int64_t Attendu;
    const char* Cas;
  } LCas[] = {
      {FAM_Eleve, 2, "FAM_Eleve"},
      {FAM_Cours, 7, "FAM_Cours"},
      {InternetPublic_Eleve, 4, "InternetPublic_Eleve"},
      {Espace_Eleve, 3, "Espace_Eleve"},
      {Espace_Etablissement, 13, "Espace_Etablissement"},
      {GAR_AbsenceInternat, 3, "GAR_AbsenceInternat"},
      {GEVS_MemoEleve, 9, "GEVS_MemoEleve"},
      {InfoType<TypeGenreElementDossier>()->Max, 9, "TypeGenreElementDossier"},
      {InfoType<TypeGenreConvocationVieScolaire>()->Max, 4, "TypeGenreConvocationVieScolaire"},
      {InfoType<TypeGenreIndividuAuteur>()->Max, 5, "TypeGenreIndividuAuteur"},
      {InfoType<TypeGenreProprietaireDocJointEleve>()->Max, 4,
       "TypeGenreProprietaireDocJointEleve"},
      {InfoType<TypeGenreRencontre>()->Max, 4, "TypeGenreRencontre"},
  };
  for (const auto& c : LCas) EXPECT_EQ(c.Valeur, c.Attendu) << c.Cas;
}

TEST(GenresBaseSco, LesReferencesParGenreDesTablesVisentLesTablesDeLaCarte) {
  TBaseGenresPossedee b;
  // Stays empty if no reference bears the field name sought, and the comparison with the five
  // expected tables then fails.
  std::vector<TXiClientServeur_*> LCibles;
  // The field name is reached through the implementing class. The cast is not checked at run time,
  // so it requires the references of this table to be TImplReferencement objects.
  for (const auto& r : b->XiRelationCoursRessource()->Referencements())
    if (static_cast<const TImplReferencement&>(*r).Champ()->NomChamp() == u"NumeroRessource")
      LCibles = r->TablesCibles();
  // The same five tables that GetTableDeGenreRessource returns in AccesseursParGenre. A set is
  // used because the order of the targets is not part of the rule.
  const std::set<TXiClientServeur_*> LAttendues = {b->XiProfesseur(), b->XiGroupe(), b->XiClasse(),
                                                   b->XiPartieDeClasse(), b->XiSalle()};
  EXPECT_EQ(std::set<TXiClientServeur_*>(LCibles.begin(), LCibles.end()), LAttendues);
  // The set hides repeats, so the raw count is compared too: XiSalle listed twice would still give
  // an equal set, but 6 targets against 5.
  EXPECT_EQ(LCibles.size(), LAttendues.size());
}

}  // namespace
}  // namespace tessaron
