// The best arrangement of a father's volatile sons by place: the trial
// poses leave the base as they found it, and a pose of the father disposes
// its sons through the registered computation.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "database/OptionsLibrairies.h"
#include "school/courses/CoursVolatils.h"
#include "school/courses/tests/BasePlacementEssai.h"
#include "school/engine/ContexteContraintes.h"
#include "school/engine/Contraintes.h"
#include "school/engine/FabriqueJeuDeContraintes.h"
#include "school/engine/JeuDeContraintesCours.h"
#include "school/engine/UtilitaireTraceCalcul.h"
#include "school/engine/ValeursPlaces.h"
#include "school/model/settings/ParametresCalculateur.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/timetable/TableSco_Disponibilite.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"

namespace tessaron {
namespace essai_dispositions_fils_volatiles {
namespace {

using essai_placement::TBasePlacementEssai;
using essai_placement::TexteEtatEssai;
using essai_placement::TextePeriodeEssai;

// The lines of the arrangements' trace channel written meanwhile.
class TCaptureTraces {
 public:
  TCaptureTraces() : FActif(OptionsLibrairies().trace.actif) {
    OptionsLibrairies().trace.actif = true;
    TracesCalculateur().SortieDebogueur = [this](const UString& L) { Lignes.push_back(L); };
    TracesCalculateur().TracesActives =
        TypeTracesCalculateur{static_cast<TypeTraceCalculateur>(11)};
  }
  ~TCaptureTraces() {
    TracesCalculateur().Reinitialiser();
    OptionsLibrairies().trace.actif = FActif;
  }
  int32_t Nombre(const UString& ADebut) const {
    int32_t n = 0;
    for (const UString& l : Lignes)
      if (l.rfind(ADebut, 0) == 0) ++n;
    return n;
  }
  std::vector<UString> Lignes;

 private:
  bool FActif;
};

class DispositionsFilsVolatiles : public ::testing::Test, public TBasePlacementEssai {
 protected:
  // Every course and relation as text, with the lock counters.
  std::string Etat() {
    std::string r;
    for (uint32_t n : Base->XiCours()->GetNumerosArticles()) {
      const TypeCours c = Lire(n);
      r += std::to_string(n) + " " + TexteEtatEssai(c.Etat) + " " + std::to_string(c.Place) + " " +
           TextePeriodeEssai(c.Periode) + " " + std::to_string(c.Duree) + " " +
           VersUtf8(c.DomaineCours.ToString()) + " " + VersUtf8(c.DomainePotentiel.ToString()) +
           " " + std::to_string(c.CoursFilsVolatiles) + "\n";
    }
    for (uint32_t n : Base->XiRelationCoursRessource()->GetNumerosArticles()) {
      const TypeRelationCoursRessource& x = Base->XiRelationCoursRessource()->Article(n);
      r += "R" + std::to_string(n) + " " + std::to_string(x.NumeroCours) + " " +
           std::to_string(x.NumeroRessource) + " " +
           VersUtf8(TypeDomaine(x.DomaineRelation).ToString()) + "\n";
    }
    r += "compactage " +
         std::to_string(Base->GetCompteursVerrouillages()->PourCompactageCours()->Compteur());
    r += " faireplace " + std::to_string(SubstitutPose->Verrou);
    return r;
  }
  // A volatile father on both weeks, its sons at 0 and 2, with the week
  // choice that courses on both weeks are created with (without one a
  // placed course has no possible place).
  uint32_t PereVolatil(std::vector<uint32_t>& AFils) {
    const uint32_t p = Pere(TypeEtatCours::Pose, 8, AFils);
    std::vector<uint32_t> LCours = AFils;
    LCours.push_back(p);
    for (uint32_t c : LCours) {
      TypeCours x = Lire(c);
      x.CoursFilsVolatiles = c == p;
      x.ChoixSemaine = TypeChoixSemaine{TypeSemaineFrequence::S1, TypeSemaineFrequence::S2};
      Base->XiCours()->Modifier(c, x);
    }
    return p;
  }
  void Disponibilite(uint32_t ASalle, TypeGenreDisponibilite AGenre, uint32_t APlace) {
    TypeDisponibilite d;
    Base->XiDisponibilite()->ValeursParDefaut(d);
    d.GenreArticle = TypeGenreArticleDispo::GA_Salle;
    d.NumeroArticle = ASalle;
    d.PlaceDebut = APlace;
    d.PlaceFin = APlace;
    d.GenreDisponibilite = AGenre;
    d.DomaineDisponibilite = SemainesDe(1, 40);
    Base->XiDisponibilite()->CreerArticle(d);
  }
  // The sons of an arrangement inside the father (duration 4), without two
  // sons meeting on a common week.
  static bool Valide(const TypeAgencementPere& A) {
    for (size_t i = 0; i < A.size(); ++i) {
      if (A[i].PlaceRelative + 2 > 4) return false;
      for (size_t j = 0; j < i; ++j)
        if (A[i].PlaceRelative < A[j].PlaceRelative + 2 &&
            A[j].PlaceRelative < A[i].PlaceRelative + 2)
          return false;
    }
    return true;
  }
};

// Sons sharing a room: the search poses every valid arrangement in its
// abandoned transaction, keeps one per place and week, and leaves every
// course, relation and lock counter as it found them.
TEST_F(DispositionsFilsVolatiles, LaRechercheLaisseLaBaseIntacte) {
  IPtr<ITransactionBase> t = Base->DebuterTransaction(0);
  std::vector<uint32_t> s;
  const uint32_t p = PereVolatil(s);
  const uint32_t LSalle = NouvelleSalle();
  for (uint32_t f : s) Salle(f, SemainesDe(1, 40), LSalle);
  RecenserDispositionsFilsVolatiles(&*Base);
  TDispositionsFilsVolatiles* d = GetDispositionsFilsVolatiles(&*Base);
  const std::string LAvant = Etat();
  const std::vector<std::vector<uint8_t>> LImage = essai_placement::ImageTablesEssai(*Base);
  Oublier();
  TypeMeilleureDispositionsFilsVolatiles r;
  TCaptureTraces LTraces;
  ASSERT_TRUE(d->CalculerMeilleuresDispositionsFils(p, r));
  EXPECT_EQ(Etat(), LAvant);
  EXPECT_EQ(essai_placement::TablesChangeesEssai(LImage, essai_placement::ImageTablesEssai(*Base)),
            std::vector<size_t>{});
  EXPECT_TRUE(r.EstRenseignePour(p));
  ASSERT_EQ(r.DispositionsParPlaceEtSemaine[0].size(), size_t(PasDePlace()));
  // Cousins on both weeks: only (0, 2) and (2, 0) fit.
  EXPECT_EQ(LTraces.Nombre(u"   - Nb agencements valides : 2 "), 1);
  EXPECT_EQ(LTraces.Nombre(u"   - Agencement retenu : "), 2);
  for (uint32_t x = 0; x < PasDePlace(); ++x) {
    SCOPED_TRACE(x);
    EXPECT_TRUE(Valide(r.GetAgencement(int32_t(x), 0)));
  }
  // The father deposed and its sons posed only inside the search.
  EXPECT_FALSE(Appels("Deposer " + std::to_string(p)).empty());
  EXPECT_FALSE(Appels("PoserFils ").empty());
  // A simple course has no arrangement.
  EXPECT_FALSE(d->CalculerMeilleuresDispositionsFils(Simple(), r));
  t->Rollback();
}

// The real computation, its results kept; with Echanger, the sons swapped
// at place 12 (as when the values there preferred it), so that the pose
// must move them.
class TDispositionsNotees : public TDispositionsFilsVolatilesMoteur {
 public:
  TS_CLASSE(TDispositionsNotees, TDispositionsFilsVolatilesMoteur)
  using TDispositionsFilsVolatilesMoteur::TDispositionsFilsVolatilesMoteur;
  bool CalculerMeilleuresDispositionsFils(
      uint32_t APere, TypeMeilleureDispositionsFilsVolatiles& ADispositions) override {
    const bool r =
        TDispositionsFilsVolatilesMoteur::CalculerMeilleuresDispositionsFils(APere, ADispositions);
    if (r && Echanger) {
      TypeAgencementPere a = ADispositions.GetAgencement(12, 0);
      std::swap(a[0].PlaceRelative, a[1].PlaceRelative);
      ADispositions.SetAgencement(12, 0, a);
    }
    if (r) Resultats.push_back(ADispositions);
    return r;
  }
  std::vector<TypeMeilleureDispositionsFilsVolatiles> Resultats;
  bool Echanger = true;

 protected:
  ~TDispositionsNotees() override = default;
};

// A placement of the father asks the registered computation once and
// disposes the sons as it says for the new place; registering again keeps
// the one there.
TEST_F(DispositionsFilsVolatiles, LaPoseDisposeLesFils) {
  IPtr<ITransactionBase> t = Base->DebuterTransaction(0);
  std::vector<uint32_t> s;
  const uint32_t p = PereVolatil(s);
  TDispositionsNotees* d = CreerNonCompte<TDispositionsNotees>(&*Base);
  RecenserDispositionsFilsVolatiles(&*Base);
  EXPECT_EQ(GetDispositionsFilsVolatiles(&*Base), d);
  std::vector<uint32_t> LCousins;
  uint32_t LFractionne = 0;
  TypeRefus LRefus;
  Placement->Placer(Annuel(), p, 12, TypeGenrePeriode::SemaineAB, 0, SemainesDe(1, 40), {},
                    {cReorganiserSiFilsVolatiles}, LCousins, LFractionne, LRefus);
  EXPECT_TRUE(LRefus.EstVide());
  EXPECT_EQ(Lire(p).Place, 12u);
  ASSERT_EQ(d->Resultats.size(), 1u);
  const TypeAgencementPere a = d->Resultats[0].GetAgencement(12, 0);
  ASSERT_EQ(a.size(), 2u);
  EXPECT_EQ(a[0].PlaceRelative, 2u);
  for (const TypeDispositionFils& f : a) {
    SCOPED_TRACE(f.Numero);
    EXPECT_EQ(Lire(f.Numero).Place, f.PlaceRelative);
    EXPECT_EQ(Lire(f.Numero).Periode, f.Periode);
    EXPECT_EQ(Lire(f.Numero).Etat, TypeEtatCours::Pose);
  }
  EXPECT_EQ(SubstitutPose->Verrou, 0);
  t->Rollback();
}

// Where no arrangement is better than the current one, the current one is
// kept at every place.
TEST_F(DispositionsFilsVolatiles, AEgaliteLAgencementActuelReste) {
  IPtr<ITransactionBase> t = Base->DebuterTransaction(0);
  std::vector<uint32_t> s;
  const uint32_t p = PereVolatil(s);
  const uint32_t LSalle = NouvelleSalle();
  for (uint32_t f : s) Salle(f, SemainesDe(1, 40), LSalle);
  RecenserDispositionsFilsVolatiles(&*Base);
  TypeMeilleureDispositionsFilsVolatiles r;
  TCaptureTraces LTraces;
  ASSERT_TRUE(GetDispositionsFilsVolatiles(&*Base)->CalculerMeilleuresDispositionsFils(p, r));
  const TypeAgencementPere LActuel{{s[0], 0, TypeGenrePeriode::SemaineAB},
                                   {s[1], 2, TypeGenrePeriode::SemaineAB}};
  for (uint32_t x = 0; x < PasDePlace(); ++x) {
    SCOPED_TRACE(x);
    EXPECT_EQ(r.GetAgencement(int32_t(x), 0), LActuel);
  }
  EXPECT_EQ(LTraces.Nombre(u"- Agencement pour "), 0);
  t->Rollback();
}

// A father's constraint that reads its first son's relative place: with
// the son at 2 (the sons swapped) place 3 is possible and place 12 worth
// more; with the son elsewhere place 3 is forbidden.
class TPreferenceFilsEssai : public TContrainte {
 public:
  TPreferenceFilsEssai(TBaseXiSco* ABase, uint32_t AFils)
      : TContrainte(ABase, TypeDiagnostics{}, nullptr), FFils(AFils) {}
  void Appliquer(TValeursPlaces& AValeurs, const TypeDomaine& ADomaine) override {
    const TypeCours& f = Base()->XiCours()->Article(FFils);
    if (f.Place == 2) {
      AValeurs.IncrementerValeur(ADomaine, 12, 5);
      return;
    }
    AValeurs.InterdirePlace(ADomaine, 3, DiagVoeuCours, TypeGenreDiagnostic::DiagnoPourCours,
                            false);
  }

 private:
  uint32_t FFils;
};

// Arrangements told apart by the father's constraints: the swapped sons win
// where they are possible and the current ones are not (3), and where both
// are possible and they are worth more (12); everywhere else the current
// arrangement stays. The values kept are the winner's, and the base is as
// it was.
TEST_F(DispositionsFilsVolatiles, LArrangementGagnantEstRetenuParPlace) {
  IPtr<ITransactionBase> t = Base->DebuterTransaction(0);
  std::vector<uint32_t> s;
  const uint32_t p = PereVolatil(s);
  const uint32_t LSalle = NouvelleSalle();
  for (uint32_t f : s) Salle(f, SemainesDe(1, 40), LSalle);
  TJeuDeContraintesCours LJeu(&*Base, nullptr,
                              std::make_unique<TContexteContraintesCours>(&*Base, false),
                              TypeDiagnostics{});
  ASSERT_NE(LJeu.AjouterContrainte(ncContrainteDeCours,
                                   std::make_unique<TPreferenceFilsEssai>(&*Base, s[0])),
            nullptr);
  TValeursPlaces LValeurs(LJeu.ContexteCours()->InfoBase);
  const std::string LAvant = Etat();
  TypeMeilleureDispositionsFilsVolatiles r;
  TCaptureTraces LTraces;
  const TypeDomaine W = SemainesDe(1, 40);
  ASSERT_TRUE(CalculerMeilleuresDispositionsFils(&*Base, Annuel(), p, r, LJeu,
                                                 meEvaluerCoursPlacesPossibles, LValeurs, W));
  EXPECT_EQ(Etat(), LAvant);
  const TypeAgencementPere LActuel{{s[0], 0, TypeGenrePeriode::SemaineAB},
                                   {s[1], 2, TypeGenrePeriode::SemaineAB}};
  const TypeAgencementPere LEchange{{s[0], 2, TypeGenrePeriode::SemaineAB},
                                    {s[1], 0, TypeGenrePeriode::SemaineAB}};
  for (uint32_t x = 0; x < PasDePlace(); ++x) {
    SCOPED_TRACE(x);
    EXPECT_EQ(r.GetAgencement(int32_t(x), 0), x == 3 || x == 12 ? LEchange : LActuel);
  }
  EXPECT_EQ(LTraces.Nombre(u"- Agencement pour 3 meilleur que précédents"), 1);
  EXPECT_EQ(LTraces.Nombre(u"- Agencement pour 12 meilleur que précédents"), 1);
  EXPECT_EQ(LTraces.Nombre(u"- Agencement pour "), 2);
  EXPECT_TRUE(LValeurs.Possible(W, 3));
  EXPECT_EQ(LValeurs.GetValeurMoyenneSurDomaine(W, 12),
            LValeurs.GetValeurMoyenneSurDomaine(W, 11) + 5);
  t->Rollback();
}

// On the engine's own constraints: a room of the first son only (the
// father holds it too) is unavailable at 42 and wished at 62, and the
// school's free half-days hold it. The current arrangement is valued in
// place, every other one with the father off the grid, where the engine
// meets the room through the sons as well. So the swapped sons (the first
// at 2) win only where the current first son meets the unavailability
// (41, 42) and where they meet the wish (60); the current ones stay
// everywhere else, 39, 40 and 62 included.
TEST_F(DispositionsFilsVolatiles, LeMeilleurAgencementSelonLesRessourcesDesFils) {
  IPtr<ITransactionBase> t = Base->DebuterTransaction(0);
  std::vector<uint32_t> s;
  const uint32_t p = PereVolatil(s);
  const TypeDomaine W = SemainesDe(1, 40);
  const uint32_t LSalle = NouvelleSalle();
  for (uint32_t f : s) Salle(f, W, LSalle);
  const uint32_t LSalleDuPremier = NouvelleSalle();
  Salle(p, W, LSalleDuPremier);
  Salle(s[0], W, LSalleDuPremier);
  Disponibilite(LSalleDuPremier, GD_IndisponibiliteDure, 42);
  Disponibilite(LSalleDuPremier, GD_Voeu, 62);
  Base->ParametresCalculateur()->SetOptionsCalcul(TypeGenreOption::VoeuRessource, 7);
  std::unique_ptr<TJeuDeContraintesCours> LJeu = CreerJeuDeContraintesCours(&*Base, nullptr, false);
  TValeursPlaces LValeurs(LJeu->ContexteCours()->InfoBase);
  const std::string LAvant = Etat();
  TypeMeilleureDispositionsFilsVolatiles r;
  TCaptureTraces LTraces;
  ASSERT_TRUE(CalculerMeilleuresDispositionsFils(&*Base, Annuel(), p, r, *LJeu,
                                                 meEvaluerCoursPlacesPossibles, LValeurs, W));
  EXPECT_EQ(Etat(), LAvant);
  EXPECT_EQ(LTraces.Nombre(u"   - Nb agencements valides : 2 "), 1);
  const TypeAgencementPere LActuel{{s[0], 0, TypeGenrePeriode::SemaineAB},
                                   {s[1], 2, TypeGenrePeriode::SemaineAB}};
  const TypeAgencementPere LEchange{{s[0], 2, TypeGenrePeriode::SemaineAB},
                                    {s[1], 0, TypeGenrePeriode::SemaineAB}};
  for (uint32_t x = 0; x < PasDePlace(); ++x) {
    SCOPED_TRACE(x);
    EXPECT_EQ(r.GetAgencement(int32_t(x), 0), x == 41 || x == 42 || x == 60 ? LEchange : LActuel);
  }
  EXPECT_EQ(LTraces.Nombre(u"- Agencement pour "), 3);
  // The values kept are the winner's: 41 and 42 possible, 60 worth the wish.
  EXPECT_TRUE(LValeurs.Possible(W, 41));
  EXPECT_TRUE(LValeurs.Possible(W, 42));
  EXPECT_EQ(LValeurs.GetValeurMoyenneSurDomaine(W, 60),
            LValeurs.GetValeurMoyenneSurDomaine(W, 63) + 7);
  EXPECT_EQ(LValeurs.GetValeurMoyenneSurDomaine(W, 62),
            LValeurs.GetValeurMoyenneSurDomaine(W, 63) + 7);
  t->Rollback();
}

// An arrangement applied through the real placement stops at the first son
// that cannot be posed (a locked course holds its room there): the sons
// already moved go back, and the tables are as they were.
TEST_F(DispositionsFilsVolatiles, AgencementRefuseToutRevient) {
  IPtr<ITransactionBase> t = Base->DebuterTransaction(0);
  std::vector<uint32_t> s;
  const uint32_t p = Pere(TypeEtatCours::Pose, 8, s);
  const uint32_t LSalle = NouvelleSalle();
  Salle(s[1], SemainesDe(1, 40), LSalle);
  const uint32_t v = Simple(TypeEtatCours::Impose, 8);
  Salle(v, SemainesDe(1, 40), LSalle);
  const std::vector<std::vector<uint8_t>> LAvant = essai_placement::ImageTablesEssai(*Base);
  Oublier();
  const TypeAgencementPere LEchange{{s[0], 2, TypeGenrePeriode::SemaineAB},
                                    {s[1], 0, TypeGenrePeriode::SemaineAB}};
  EXPECT_FALSE(AppliquerAgencementFils(&*Base, Annuel(), p, LEchange));
  // The first son was posed, the second refused.
  EXPECT_EQ(Appels("PoserFils "), (std::vector<std::string>{"PoserFils " + std::to_string(s[0]),
                                                            "PoserFils " + std::to_string(s[1])}));
  EXPECT_EQ(essai_placement::TablesChangeesEssai(LAvant, essai_placement::ImageTablesEssai(*Base)),
            std::vector<size_t>{});
  EXPECT_EQ(Compteur(), 0);
  EXPECT_EQ(SubstitutPose->Verrou, 0);
  // Without the locked course in the way the same arrangement goes through.
  const uint32_t l[] = {v};
  Placement->Deposer(Annuel(), l, SemainesDe(1, 40), {}, {cAutoriserDeposeVerrouilles});
  EXPECT_TRUE(AppliquerAgencementFils(&*Base, Annuel(), p, LEchange));
  EXPECT_EQ(DispositionsActuellesFils(&*Base, p), LEchange);
  t->Rollback();
}

}  // namespace
}  // namespace essai_dispositions_fils_volatiles
}  // namespace tessaron
