// The school base's construction: its parameter sets, its tables in order
// with their constructor arguments, its class map.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "school/base/BaseXiSco.h"
#include "school/base/EntetesBaseSco.h"

namespace tessaron {
namespace {

// Keeps one base alive for the length of a test: the constructor creates it, the destructor calls
// Detruire on it. Copying is deleted because two holders of the same pointer would each call
// Detruire.
class TBaseScoPossedee {
 public:
  TBaseScoPossedee() : FBase(CreerNonCompte<TBaseXiSco>()) {}
  ~TBaseScoPossedee() { FBase->Detruire(); }
  TBaseScoPossedee(const TBaseScoPossedee&) = delete;
  TBaseScoPossedee& operator=(const TBaseScoPossedee&) = delete;
  TBaseXiSco* operator->() const { return FBase; }

 private:
  TBaseXiSco* FBase;
};

// One entry of the table list as text: the class name with its "TXi" prefix, and the names of its
// constructor arguments in the order they are written.
struct TEntreeListe {
  std::string Table;
  std::vector<std::string> Arguments;
};

// Cuts a list at its commas and drops the spaces, so "TXiContrat, TXiNiveau" gives two names
// without blanks. Empty pieces are discarded, which makes an entry without arguments give an empty
// vector rather than one empty name.
std::vector<std::string> Decouper(const std::string& AListe) {
  std::vector<std::string> r;
  std::string courant;
  // The comma added at the end pushes the last name out through the same branch as the others;
  // without it that name would be lost.
  for (char c : AListe + ",") {
    if (c == ',') {
      if (!courant.empty()) r.push_back(courant);
      courant.clear();
    } else if (c != ' ') {
      courant += c;
    }
  }
  return r;
}

// Expands the base's own table macro into text, so the tests below work on the declared list and
// not on a copy kept by hand. The order of the result is the order of the list.
std::vector<TEntreeListe> ListeDesTables() {
  std::vector<TEntreeListe> r;
// An entry Contrat with no argument becomes {"TXiContrat", {}}. The operator # takes the arguments
// as spelled, so they come out as class names.
#define TS_ENTREE_SCO(Nom, ...) r.push_back({"TXi" #Nom, Decouper(#__VA_ARGS__)});
  TS_TABLES_BASE_SCO(TS_ENTREE_SCO)
#undef TS_ENTREE_SCO
  return r;
}

// Same expansion for the parameter sets, keeping the names and leaving out the remaining macro
// arguments.
std::vector<std::string> ListeDesParametres() {
  std::vector<std::string> r;
#define TS_ENTREE_PARAMETRES_SCO(Nom, ...) r.push_back("TParametres" #Nom);
  TS_PARAMETRES_BASE_SCO(TS_ENTREE_PARAMETRES_SCO)
#undef TS_ENTREE_PARAMETRES_SCO
  return r;
}

// Narrows the zero-terminated UTF-16 class name one unit at a time. The cast is exact for ASCII,
// so class names have to stay within it for the comparisons to mean anything.
std::string NomClasse(const TClasse& AClasse) {
  std::string r;
  for (const char16_t* c = AClasse.Nom; *c; ++c) r += static_cast<char>(*c);
  return r;
}

// Compares the class found at each index with the name at the same place in the macro list, then
// pins a few places by hand.
TEST(BaseXiSco, LesJeuxDeParametresSontCreesDansLOrdreChacunAvecCeluiQuIlRecoit) {
  TBaseScoPossedee b;
  const std::vector<std::string> LAttendus = ListeDesParametres();
  // The count is a literal, so adding or removing a parameter set means changing it here as well
  // as any fixed position below that shifts.
  ASSERT_EQ(b->NbParametresBase(), 27);
  for (int32_t i = 0; i < b->NbParametresBase(); ++i)
    EXPECT_EQ(NomClasse(b->GetParametresBaseFromIndex(i)->Classe()),
              LAttendus[static_cast<size_t>(i)])
        << i;
  // The loop would still pass if the list and the base were reordered together. These literal
  // positions catch that for the sets at 8, 9 and 11.
  EXPECT_EQ(LAttendus[8], "TParametresGrille");
  EXPECT_EQ(LAttendus[9], "TParametresAnnee");
  EXPECT_EQ(LAttendus[11], "TParametresConfiguration");
  // The typed accessor must give the very object stored at index 8, not another instance of the
  // class. The cast brings both pointers to the same type before they are compared.
  EXPECT_EQ(static_cast<TParametresBase*>(b->ParametresGrille()), b->GetParametresBaseFromIndex(8));
}

// Walks the tables by index and checks each one against the list and against both lookups by
// class.
TEST(BaseXiSco, LesTablesSontCreesDansLOrdreDeLaListe) {
  TBaseScoPossedee b;
  const std::vector<TEntreeListe> LListe = ListeDesTables();
  // Both sizes are asserted before the loop, because the loop runs up to the base's count while
  // indexing the list; a difference has to stop the test first.
  ASSERT_EQ(LListe.size(), 373u);
  ASSERT_EQ(b->NbTables(), 373);
  for (int32_t i = 0; i < b->NbTables(); ++i) {
    TXiClientServeur_* t = b->GetTableFromIndex(i);
    EXPECT_EQ(NomClasse(t->Classe()), LListe[static_cast<size_t>(i)].Table) << i;
    // The class map answers each class with its own instance.
    EXPECT_EQ(b->GetTableFromType(t->Classe()), t) << i;
    // The second lookup by class must reach the same instance as the first, hence the comparison
    // of pointers and not of names.
    EXPECT_EQ(b->GetTableDeClasse(t->Classe()), t) << i;
  }
  // Landmarks written by hand: the two first tables, one in the middle and the last, 372 for 373
  // tables. A table inserted before TXiCours moves both 276 and 372.
  const std::map<int32_t, std::string> LReperes = {{0, "TXiLibelleHoraire"},
                                                   {1, "TXiSequenceHoraire"},
                                                   {276, "TXiCours"},
                                                   {372, "TXiVisaCahierDeTexte"}};
  for (const auto& [i, nom] : LReperes)
    EXPECT_EQ(NomClasse(b->GetTableFromIndex(i)->Classe()), nom);
  EXPECT_EQ(static_cast<TXiClientServeur_*>(b->XiCours()), b->GetTableFromIndex(276));
}

// Checks the list alone, without creating a base. Tables are created in list order, so a table can
// receive only those placed before it.
TEST(BaseXiSco, ChaqueArgumentEstUnJeuDeParametresOuUneTableCreeeAvant) {
  const std::vector<TEntreeListe> LListe = ListeDesTables();
  const std::vector<std::string> LParametres = ListeDesParametres();
  std::map<std::string, size_t> LIndice;
  for (size_t i = 0; i < LListe.size(); ++i) {
    // The insertion reports false when the name is already there, which reveals a table listed
    // twice; the map then keeps the first position.
    EXPECT_TRUE(LIndice.emplace(LListe[i].Table, i).second) << LListe[i].Table << " twice";
  }
  for (size_t i = 0; i < LListe.size(); ++i) {
    for (const std::string& a : LListe[i].Arguments) {
      // A search limited to position 0 is a prefix test. It separates the parameter sets, which
      // need only exist in their own list, from the tables, whose position matters.
      if (a.rfind("TParametres", 0) == 0) {
        EXPECT_NE(std::find(LParametres.begin(), LParametres.end(), a), LParametres.end()) << a;
      } else {
        auto it = LIndice.find(a);
        // Stops the test on an unknown table, since the next line reads through the iterator.
        ASSERT_NE(it, LIndice.end()) << LListe[i].Table << ": " << a;
        // The comparison is strict, so a table naming itself as argument fails too. For example
        // TXiCours receives TXiMatiere, whose index must therefore be below 276.
        EXPECT_LT(it->second, i) << LListe[i].Table << " receives " << a << ", created after it";
      }
    }
  }
}

// Holds hand-written argument lists for some tables and compares them as vectors, so a missing,
// extra or swapped argument fails.
TEST(BaseXiSco, LesArgumentsDesTablesTabuleesSontDansLeurOrdre) {
  const std::map<std::string, std::vector<std::string>> LTabulees = {
      {"TXiLibelleHoraire", {"TParametresGrille"}},
      {"TXiContraintesClasse", {"TParametresGrille"}},
      {"TXiContraintesProfesseur", {"TParametresGrille"}},
      {"TXiMEF", {"TParametresPrevisionnel", "TXiMEFGEP", "TXiNiveau"}},
      {"TXiPeriodeNotation", {"TParametresAnnee"}},
      {"TXiMatiere", {"TParametresPrevisionnel", "TXiDiscipline", "TXiMetaMatiere"}},
      {"TXiRelationMatiereMEF",
       {"TParametresPrevisionnel", "TXiDiscipline", "TXiMatiere", "TXiMEF", "TXiPonderation"}},
      {"TXiSessionConseil", {"TParametresAnnee", "TParametresGrille", "TXiPeriodeNotation"}},
      {"TXiCoordonnees", {"TParametresContact", "TXiDepartement", "TXiPays", "TXiVille"}},
      {"TXiProfesseur",
       {"TParametresRessources", "TXiAuthentifiant", "TXiAutorisationProfesseur", "TXiCivilite",
        "TXiContraintesProfesseur", "TXiCoordonnees", "TXiDiscipline", "TXiFichierExterne",
        "TXiFonctionProf", "TXiGrade", "TXiInspecteurPedagogique", "TXiVoviVev", "TXiMatiere",
        "TXiModaliteAffectation", "TXiModaliteService", "TXiNatureSupport", "TXiSalle", "TXiStatut",
        "TXiVille"}},
      {"TXiClasse",
       {"TParametresAnnee", "TParametresGrille", "TParametresNotation", "TXiCalendrier",
        "TXiContraintesClasse", "TXiDivisionGEP", "TXiEtablissementBase", "TXiExamenScolaire",
        "TXiFiliere", "TXiMaquetteReleve", "TXiNiveau"}},
      {"TXiEleve",
       {"TXiAuthentifiant",
        "TXiCivilite",
        "TXiCompagnieAssurance",
        "TXiCoordonnees",
        "TXiDivisionGEP",
        "TXiDossierMedical",
        "TXiEleveGEP",
        "TXiEtablissement",
        "TXiEtablissementBase",
        "TXiExamenScolaire",
        "TXiFichierExterne",
        "TXiFiliere",
        "TXiVoviVev",
        "TXiMEF",
        "TXiMotifDeSortie",
        "TXiMutuelle",
        "TXiPays",
        "TXiProvenance",
        "TXiRaisonNonCotisationMutuelle",
        "TXiRegimeEleve",
        "TXiRegimeSortie",
        "TXiStatutEleve",
        "TXiVille"}},
      {"TXiGroupe", {"TParametresNotation", "TXiContrat", "TXiGroupeGEP", "TXiNiveau"}},
      {"TXiCours",
       {"TXiAlternance", "TXiCalendrier", "TXiLibelleCours", "TXiMatiere", "TXiModalite",
        "TXiPonderation", "TXiSite"}},
      {"TXiRelationCoursRessource",
       {"TXiAlternance", "TXiClasse", "TXiCours", "TXiGroupe", "TXiMatiere", "TXiPartieDeClasse",
        "TXiPonderation", "TXiProfesseur", "TXiSalle"}},
      {"TXiService",
       {"TParametresConfiguration", "TXiClasse", "TXiGroupe", "TXiMatiere", "TXiProfesseur",
        "TXiSousMatiere", "TXiSurMatiere"}},
      {"TXiSessionRencontre", {"TParametresAnnee", "TXiPeriodeCalendrier"}},
  };
  // Counts the tabulated tables actually met. Without it, a key that matches no table of the list
  // would be skipped by the loop and its arguments never checked.
  size_t LVues = 0;
  for (const TEntreeListe& e : ListeDesTables()) {
    auto it = LTabulees.find(e.Table);
    if (it == LTabulees.end()) continue;
    ++LVues;
    EXPECT_EQ(e.Arguments, it->second) << e.Table;
  }
  EXPECT_EQ(LVues, LTabulees.size());
}

// Filters the base's queries down to the expected names, then compares the two sequences whole.
TEST(BaseXiSco, LesRequetesExistantesSontCreeesDansLOrdreDeLaBase) {
  TBaseScoPossedee b;
  // The plain queries, then the display queries, each in the base's order
  // (among the others, which answer nothing yet).
  const std::vector<std::string> LAttendues = {
      "TRequetesAlternance",
      "TRequetesContraintes",
      "TRequetesContrat",
      "TRequetesCoordonnees",
      "TRequetesCoursPrevisionnel",
      "TRequetesDomaines",
      "TRequetesEleve",
      "TRequetesEffectif",
      "TRequetesEtablissement",
      "TRequetesEtablissementBase",
      "TRequetesGroupe",
      "TRequetesGAEV",
      "TRequetesInspecteur",
      "TRequetesMatiere",
      "TRequetesModalite",
      "TRequetesPartieDeClasse",
      "TRequetesPartition",
      "TRequetesPeriodeCalendrier",
      "TRequetesPlaces",
      "TRequetesClasse",
      "TRequetesCours",
      "TRequetesJourFerie",
      "TRequetesPrecisionDroit",
      "TRequetesPrevisionnels",
      "TRequetesProfesseur",
      "TRequetesRelationMatiereMEF",
      "TRequetesRessource",
      "TRequetesAbsenceRessource",
      "TRequetesCacheOccupation",
      "TRequetesCoursDeRessource",
      "TRequetesCacheRessourceOccupation",
      "TRequetesDisponibilite",
      "TRequetesNiveau",
      "TRequetesSaisiePrecision",
      "TRequetesSalle",
      "TRequetesServiceGEP",
      "TRequetesSite",
      "TRequetesStructuresGEP",
      "TRequetesSubstituts",
      "TRequetesAnnulationsCours",
      "TRequetesCalculDisponibilite",
      "TRequetesCoursDEleve",
      "TRequetesEmploiDuTemps",
      "TRequetesEtiquetteCours",
      "TRequetesVisuCivilite",
      "TRequetesVisuContrainteMatiereClasse",
      "TRequetesVisuEtablissementBase",
      "TRequetesVisuGroupe",
      "TRequetesVisuGroupeGEP",
      "TRequetesVisuPays",
      "TRequetesVisuCoordonnees",
      "TRequetesVisuInspecteurPedagogique",
      "TRequetesVisuPlaces",
      "TRequetesVisuProfesseur",
      "TRequetesVisuClasse",
      "TRequetesVisuPrecisionDroit",
      "TRequetesVisuResponsable",
      "TRequetesVisuRessource",
      "TRequetesVisuCours",
  };
  std::vector<std::string> LCreees;
  for (int32_t i = 0; i < b->NbRequetes(); ++i) {
    const std::string n = NomClasse(b->GetRequetesFromIndex(i)->Classe());
    // A query class outside the expected list is passed over, so a new one goes unnoticed until
    // its name is added. An expected class that is created twice, missing or out of place still
    // makes the sequences differ.
    if (std::find(LAttendues.begin(), LAttendues.end(), n) != LAttendues.end())
      LCreees.push_back(n);
  }
  EXPECT_EQ(LCreees, LAttendues);
}

}  // namespace
}  // namespace tessaron
