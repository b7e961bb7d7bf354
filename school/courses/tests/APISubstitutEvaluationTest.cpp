// The substitute facade's evaluation of a course's places: the base's
// substitute constraint set holds one witness constraint, which notes the
// course it evaluates, its duration, the inactive diagnostics and whether
// the reference course is ignored among the cousins, and writes a value at
// one place; the caller reads it back from its own place values. A local
// copy evaluated for another duration is released whatever happens.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>

#include "database/NetBase.h"
#include "school/courses/tests/BasePoseSubstitutEssai.h"
#include "school/engine/CachesCalculSco.h"
#include "school/engine/ContexteContraintes.h"
#include "school/engine/Contraintes.h"
#include "school/engine/JeuDeContraintesCours.h"
#include "school/engine/PorteursEvaluation.h"
#include "school/engine/ValeursPlaces.h"

namespace tessaron {
namespace essai_evaluation_substitut {
namespace {

constexpr uint32_t KPlaceTemoin = 5;
constexpr int32_t KValeurTemoin = 7;

// What the witness saw of the one evaluation.
struct TypeVu {
  uint32_t Cours = 0;
  uint32_t Duree = 0;
  TypeDiagnostics Inactifs;
  bool ReferenceIgnoree = false;
};

class TTemoinEvaluation : public TContrainte {
 public:
  TTemoinEvaluation() : TContrainte(nullptr, TypeDiagnostics{}, nullptr) {}
  void Appliquer(TValeursPlaces& AValeurs, const TypeDomaine& ADomaine) override {
    auto* c = static_cast<TContexteContraintesCours*>(Contexte());
    auto* j = static_cast<TJeuDeContraintesCours*>(Jeu());
    Vu = TypeVu{c->CoursAEvaluer.Numero, c->CoursAEvaluer.Duree, c->DiagnosticsInactifs(),
                Reference != 0 && j->CousinAIgnorer(Reference, ADomaine)};
    AValeurs.SetValeur(int32_t(ADomaine.PremiereSemaine()), KPlaceTemoin, KValeurTemoin);
    if (Lever) throw std::runtime_error("panne");
  }
  std::optional<TypeVu> Vu;
  uint32_t Reference = 0;
  bool Lever = false;
};

const TypeDiagnostics KJamaisEvalues{DiagRemplacementHorsTrou,
                                     DiagRemplacementHorsJourneePresence,
                                     DiagRemplacementHorsDemiJourneePresence,
                                     DiagRemplacementHorsPriorite1,
                                     DiagRemplacementHorsPriorite2,
                                     DiagRemplacementHorsMemeSitePresence};

class EvaluationSubstitut : public ::testing::Test, public TBasePoseSubstitutEssai {
 protected:
  EvaluationSubstitut() {
    auto* LCaches = CreerNonCompte<TScoCachesCalcul>(&*Base, false);
    TFabriquesObjetsCalcul f = TFabriquesObjetsCalcul::ParDefaut();
    f.JeuDeContraintes = [this](TBaseXiSco* B, TOptimisationsCoursPeres* o,
                                bool s) -> std::unique_ptr<TJeuDeContraintesCours> {
      auto LContexte = std::make_unique<TContexteContraintesCours>(B, s);
      if (!s)
        return std::make_unique<TJeuDeContraintesCours>(B, o, std::move(LContexte),
                                                        TypeDiagnostics{});
      auto j = std::make_unique<TJeuDeContraintesSubstitut>(B, nullptr, std::move(LContexte),
                                                            TypeDiagnostics{});
      Temoin = static_cast<TTemoinEvaluation*>(
          j->AjouterContrainte(ncContrainteDeCours, std::make_unique<TTemoinEvaluation>()));
      return j;
    };
    LCaches->SetFabriques(f);
    LCaches->TraiterEvenementNetBase(nullptr, evt_FinLectureDonnees);
    TJeuDeContraintesCours* LJeu = JeuDeContraintesDeLaBase(*Base, true);
    Valeurs = std::make_unique<TValeursPlaces>(LJeu->ContexteCours()->InfoBase);
    Porteur = Nouveau<TPorteurValeursPlaces>(Valeurs.get());
  }

  void Evaluer(uint32_t ACours, uint32_t ADuree, const TypeDiagnosticsInactifs& AInactifs = {}) {
    const TObjetInterfacable* LValeurs = Porteur.get();
    const TObjetInterfacable* LRien = nullptr;
    Facade->EvaluerSubstitut(ACours, meEvaluerSubstitutPlacesPossibles, LValeurs, LRien, LRien,
                             AInactifs, ADuree, W);
  }
  // Any local course left in the course table.
  bool LocalRestant() { return Base->XiCours()->ProchainNumeroLocal() != 0xFFFFFFFFu; }

  const TypeDomaine W = SemainesDe(3, 3);
  TTemoinEvaluation* Temoin = nullptr;
  std::unique_ptr<TValeursPlaces> Valeurs;
  IPtr<TPorteurValeursPlaces> Porteur;
};

// The course evaluated (itself, or a local copy for another duration), the
// reference course ignored among the cousins for a normal course or a copy
// only, the six diagnostics never evaluated for a substitute added to the
// caller's; the caller's place values carry the evaluation.
TEST_F(EvaluationSubstitut, CoursReferenceEtDiagnostics) {
  ASSERT_NE(Temoin, nullptr);
  const uint32_t n = CoursA(TypeStatutCours::EnseignementNormal, 1, 1, 10, Classe());
  const uint32_t s = CoursA(TypeStatutCours::EnseignementRemplacement, 2, 3, 3, Classe());
  RelationSubstitut(n, s, W);
  struct {
    const char* Cas;
    uint32_t Cours, Duree;
    bool Local;
    uint32_t DureeVue;
    uint32_t Sonde;  // a course whose being ignored is noted
    bool SondeIgnoree;
  } const KCas[] = {
      {"cours normal", n, 0, false, Lire(n).Duree, n, true},
      {"substitut: pas de référence", s, 0, false, Lire(s).Duree, n, false},
      {"substitut pour une autre durée", s, 3, true, 3, s, true},
      {"cours normal pour une autre durée", n, 2, true, 2, n, true},
  };
  for (const auto& k : KCas) {
    SCOPED_TRACE(k.Cas);
    Temoin->Vu.reset();
    Temoin->Reference = k.Sonde;
    Evaluer(k.Cours, k.Duree, TypeDiagnosticsInactifs{uint8_t(DiagVoeuCours)});
    ASSERT_TRUE(Temoin->Vu);
    EXPECT_EQ(Temoin->Vu->Cours == k.Cours, !k.Local);
    EXPECT_EQ(EstNumeroLocal(Temoin->Vu->Cours), k.Local);
    EXPECT_EQ(Temoin->Vu->Duree, k.DureeVue);
    EXPECT_EQ(Temoin->Vu->ReferenceIgnoree, k.SondeIgnoree);
    EXPECT_TRUE((KJamaisEvalues - Temoin->Vu->Inactifs).EstVide());
    EXPECT_TRUE(Temoin->Vu->Inactifs.Contient(DiagVoeuCours));
    EXPECT_EQ(Valeurs->GetValeur(3, KPlaceTemoin), KValeurTemoin);
    EXPECT_FALSE(LocalRestant());
  }
}

// No weeks or no course: nothing evaluated. A failing evaluation reaches
// the caller and still releases its local copy.
TEST_F(EvaluationSubstitut, RienOuEchec) {
  const uint32_t n = CoursA(TypeStatutCours::EnseignementNormal, 1, 1, 10, Classe());
  const TObjetInterfacable* LValeurs = Porteur.get();
  const TObjetInterfacable* LRien = nullptr;
  Facade->EvaluerSubstitut(n, meEvaluerSubstitutPlacesPossibles, LValeurs, LRien, LRien, {}, 0,
                           TypeDomaine());
  Facade->EvaluerSubstitut(4242, meEvaluerSubstitutPlacesPossibles, LValeurs, LRien, LRien, {}, 0,
                           W);
  EXPECT_FALSE(Temoin->Vu);
  Temoin->Lever = true;
  EXPECT_THROW(Evaluer(n, 2), std::runtime_error);
  EXPECT_TRUE(Temoin->Vu);
  EXPECT_FALSE(LocalRestant());
}

}  // namespace
}  // namespace essai_evaluation_substitut
}  // namespace tessaron
