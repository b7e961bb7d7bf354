// The change of school year without its periods kept, over the built server
// program on a generated school: each teacher's and class's availabilities
// come back from its computed grid over the reference weeks, kind by kind,
// for the weeks of the new year of the fortnights it marks.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <tuple>
#include <vector>

#include "bench/EcoleGenereeSco.h"
#include "bench/EcritureBaseEcole.h"
#include "essais/RefusEssai.h"
#include "integration/tests/BaseServieEssai.h"
#include "integration/tests/ServeurLanceEssai.h"
#include "school/interfaces/settings/ServiceSco_GestionChangementAnneeScolaire.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_Disponibilite.h"

namespace tessaron {
namespace dispos_changement_annee_servi {
namespace {

namespace fs = std::filesystem;
using S = essai::TServeurLanceEssai;
using essai::Refus;

// Starts from an empty domain and adds one interval, so the result holds a single unbroken run of
// weeks.
TypeDomaine Semaines(int32_t ADebut, int32_t AFin) {
  TypeDomaine r;
  r.AjouterIntervalle(ADebut, AFin);
  return r;
}

// Writes the row straight into the base's table, without going through a server service. The
// table's defaults are filled in first, so a field not set here keeps its default value.
uint32_t Poser(TBaseXiSco* b, TypeGenreArticleDispo AGenre, uint32_t AArticle,
               TypeGenreDisponibilite ADispo, uint32_t ADebut, uint32_t AFin,
               const TypeDomaine& ASemaines) {
  TypeDisponibilite d;
  b->XiDisponibilite()->ValeursParDefaut(d);
  d.GenreArticle = AGenre;
  d.NumeroArticle = AArticle;
  d.GenreDisponibilite = ADispo;
  d.PlaceDebut = ADebut;
  d.PlaceFin = AFin;
  d.DomaineDisponibilite = ASemaines;
  return b->XiDisponibilite()->CreerArticle(d);
}

// A row reduced to what must survive the change of year. It leaves out the article and row
// numbers, so rows of two different bases can be compared. Ordering and equality use the same four
// fields.
struct TLigne {
  TypeGenreDisponibilite Genre;
  uint32_t Debut, Fin;
  uint64_t Semaines;
  friend bool operator==(const TLigne&, const TLigne&) = default;
  friend bool operator<(const TLigne& X, const TLigne& Y) {
    return std::tuple(X.Genre, X.Debut, X.Fin, X.Semaines) <
           std::tuple(Y.Genre, Y.Debut, Y.Fin, Y.Semaines);
  }
};

// Sorting makes the result independent of the order in which the table lists its rows. Duplicates
// are kept, so a row written twice would show up in a comparison.
std::vector<TLigne> Grille(TBaseXiSco* b, TypeGenreArticleDispo AGenre, uint32_t AArticle) {
  std::vector<TLigne> r;
  TXiDisponibilite* t = b->XiDisponibilite();
  for (uint32_t n : t->ListerDisponibilitesDArticle(AArticle, AGenre)) {
    const TypeDisponibilite& d = t->Article(n);
    r.push_back({d.GenreDisponibilite, d.PlaceDebut, d.PlaceFin, d.DomaineDisponibilite.Valeur()});
  }
  std::sort(r.begin(), r.end());
  return r;
}

TEST(DisponibilitesChangementAnneeServi, LesGrillesRecalculeesApresLeRedemarrage) {
  S LServeur{essai::ProgrammeServeur()};
  const fs::path LBase = LServeur.Instance / "Bases/Tessaron.kiv";
  fs::create_directories(LBase.parent_path());
  // Declared outside the block because they carry what is needed once the generated school is
  // gone: Idents to find the two articles again, and the first date to compute the new year's
  // start.
  uint32_t LProfesseur = 0, LClasse = 0;
  TDateTime LPremiere;
  {
    const banc::TTailleEcole LPetite{200, 20, 8, 4, 6, 12, 10, 1000, 2026, 150, 60, 200};
    // The school outlives the writer bound to its base.
    std::unique_ptr<banc::TEcoleGenereeSco> LEcole;
    // The writer must exist before the school is built, because the callback given to the school
    // dereferences it. LEcole is declared first since locals are destroyed in reverse order, so
    // the writer goes before the base it is bound to.
    auto LEcriture = std::make_unique<banc::TEcritureBaseEcole>();
    LEcole = std::make_unique<banc::TEcoleGenereeSco>(LPetite,
                                                      [&](TBaseXiSco* b) { LEcriture->Lier(b); });
    TBaseXiSco* b = &*LEcole->Base;
    const uint32_t p = b->XiProfesseur()->GetNumerosArticles().back();
    const uint32_t c = b->XiClasse()->GetNumerosArticles().back();
    // Whole fortnights, as the change of the fortnights before keeps them.
    const TypeDomaine LAnnee = Semaines(1, KDerniereSemaineDomaine);
    const TypeDomaine LQuinzaineA = b->ParametresAnnee()->GetDomaineFrequence(1);
    // The class's row is marked on this fortnight only. If none of its weeks fell within weeks 1
    // to 10, the reference weeks would hold nothing of that row to recompute it from.
    ASSERT_FALSE((LQuinzaineA * Semaines(1, 10)).EstVide());
    Poser(b, TypeGenreArticleDispo::GA_Professeur, p, GD_Voeu, 1, 2, LAnnee);
    Poser(b, TypeGenreArticleDispo::GA_Professeur, p, GD_IndisponibiliteDure, 5, 6, LAnnee);
    Poser(b, TypeGenreArticleDispo::GA_Professeur, p, GD_Priorite1, 9, 9, LAnnee);
    Poser(b, TypeGenreArticleDispo::GA_Classe, c, GD_IndisponibiliteSouple, 3, 3, LQuinzaineA);
    LPremiere = b->ParametresAnnee()->GetPremiereDate();
    LProfesseur = b->XiProfesseur()->Article(p).Ident;
    LClasse = b->XiClasse()->Article(c).Ident;
    // A null result means success, hence the assertion that no error came back.
    const IPtr<IErreur> e = LEcriture->Creer(LBase.string());
    ASSERT_FALSE(e) << banc::TexteErreur(e);
  }

  TypeChangementAnneeScolaire P;
  // The same weekday a year on.
  P.DateDebut = LPremiere.Valeur + 364;
  P.ForcerDateFin = true;
  P.ConserverLesPeriodes = false;
  // The same ten weeks as those checked against the first fortnight above.
  P.DomaineReferenceCalendrier1 = Semaines(1, 10);
  P.ConserverLesCours = true;
  P.ConserverLesEleves = true;
  P.DateLimiteSuppressionLettresEnvoyes = P.DateDebut;
  ASSERT_TRUE(LServeur.Demarrer()) << LServeur.Sortie();
  {
    essai::TClientBaseServie LPaul(LServeur, S::KLoginAdministrateur, S::KMotDePasseAdministrateur);
    std::vector<TypePartiesAvecDatesDEleve> r;
    EXPECT_EQ(Refus([&] {
                LPaul.Service<IServiceGestionChangementAnneeScolaire>()
                    ->MettreAJourLaBaseSurChangementAnneeScolaire(P, r);
              }),
              "(rien)")
        << LServeur.Sortie() << S::JournalEvenements(LServeur.Instance);
  }
  // The file is read back only after the server has stopped.
  ASSERT_EQ(LServeur.Arreter(), 0) << LServeur.Sortie();

  essai::TBaseServieRelue b(LServeur);
  ASSERT_EQ(b.Erreur, "");
  TParametresAnnee* y = b->ParametresAnnee();
  // Bounds both fortnights to the new year, so that the expected domains have no week beyond its
  // last one.
  const TypeDomaine LAnnee = Semaines(1, int32_t(y->GetNumeroDerniereSemaine()));
  const TypeDomaine A = y->GetDomaineFrequence(1) * LAnnee, B = y->GetDomaineFrequence(2) * LAnnee;
  ASSERT_FALSE(A.EstVide());
  ASSERT_FALSE(B.EstVide());
  // Rows are found again by Ident, and 0 means that no row has it.
  const uint32_t p = b->XiProfesseur()->GetNumeroParIdent(LProfesseur);
  const uint32_t c = b->XiClasse()->GetNumeroParIdent(LClasse);
  ASSERT_NE(p, 0u);
  ASSERT_NE(c, 0u);
  // The teacher's rows covered both fortnights, so the union A + B is expected, including weeks
  // after the ten reference ones. The list must follow Grille's order, by kind first, and any
  // additional row for this teacher fails the comparison.
  EXPECT_EQ(Grille(b.operator->(), TypeGenreArticleDispo::GA_Professeur, p),
            (std::vector<TLigne>{{GD_Voeu, 1, 2, (A + B).Valeur()},
                                 {GD_IndisponibiliteDure, 5, 6, (A + B).Valeur()},
                                 {GD_Priorite1, 9, 9, (A + B).Valeur()}}));
  // Marked on the first fortnight only, the class's row must not spread to the weeks of B.
  EXPECT_EQ(Grille(b.operator->(), TypeGenreArticleDispo::GA_Classe, c),
            (std::vector<TLigne>{{GD_IndisponibiliteSouple, 3, 3, A.Valeur()}}));
}

}  // namespace
}  // namespace dispos_changement_annee_servi
}  // namespace tessaron
