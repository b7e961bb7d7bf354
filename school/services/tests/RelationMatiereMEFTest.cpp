// The subject-MEF relations and the forecast they keep in step, over the
// real structure and forecast-service services: a small forecast of two MEFs
// of one level (the first in classes 6A and 6B, the second in 6C) and
// relations made through the service. What every test holds is the
// invariant: an active relation without daughters whose MEF has a level
// has one link per kind with a positive duration, to the structure of its
// key; a deactivated one has no link and no forecast service.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "essais/RefusEssai.h"
#include "school/interfaces/forecast/ServiceSco_RelationClassePrevMEF.h"
#include "school/interfaces/forecast/ServiceSco_RelationStructureMatiereMEF.h"
#include "school/interfaces/forecast/ServiceSco_StructurePRV.h"
#include "school/interfaces/structure/ServiceSco_RelationMatiereMEF.h"
#include "school/model/forecast/TableSco_RelationStructureMatiereMEF.h"
#include "school/model/forecast/TableSco_StructurePRV.h"
#include "school/model/structure/TableSco_Ponderation.h"
#include "school/model/structure/TableSco_RelationRelationsMatiereMEF.h"
#include "school/services/tests/PrevisionnelEssai.h"

namespace tessaron {
namespace essai_relation_matiere_mef {

using essai::Refus;
using essai_previsions::H;

class RelationMatiereMEF : public essai_previsions::TPrevisions {
 protected:
  RelationMatiereMEF() {
    // The weighting 1/1 a base holds, which new relations take.
    TypePonderation p;
    p.Numerateur = p.Denominateur = 1;
    B()->XiPonderation()->SetNumeroPonderationParDefaut(B()->XiPonderation()->CreerArticle(p));
    Classe2 = NouvelleClasse(u"6B");
    MEF2 = NouveauMEF(u"6H");
    TypeClassePrev k;
    B()->XiClassePrev()->ValeursParDefaut(k);
    k.Nom = u"6C";
    k.NumeroNiveau = Niveau;
    Classe3 = E.Refs.Creer(B()->XiClassePrev(), k);
    RelationClassePrev(Classe3, MEF2);
    TypeMatiere m;
    B()->XiMatiere()->ValeursParDefaut(m);
    m.Libelle = u"Anglais";
    Matiere2 = E.Refs.Creer(B()->XiMatiere(), m);
    TypeDiscipline d;
    B()->XiDiscipline()->ValeursParDefaut(d);
    d.Nom = u"Langues";
    Discipline2 = E.Refs.Creer(B()->XiDiscipline(), d);
  }

  IPtr<IServiceRelationMatiereMEF> SR() { return E.Service<IServiceRelationMatiereMEF>(); }

  // A top-level relation of the subject in the MEF, with those whole-class,
  // split and reduced hours, its forecast built.
  uint32_t Nouvelle(uint32_t AMEF, double AClasse, double ADedoublee = 0, double AReduite = 0,
                    uint32_t AMatiere = 0) {
    uint32_t r = 0;
    SR()->Creer(0, AMatiere ? AMatiere : Matiere, AMEF, false, 0, r);
    SR()->CreerStructurePRVEtServicesPrevisionnels(r);
    if (AClasse) SR()->ModifierDureeClasseEtablissement(r, H(AClasse));
    if (ADedoublee) SR()->ModifierDureeDedoubleeEtablissement(r, H(ADedoublee));
    if (AReduite) SR()->ModifierDureeReduiteEtablissement(r, H(AReduite));
    return r;
  }
  TypeRelationMatiereMEF Rel(uint32_t R) { return B()->XiRelationMatiereMEF()->Article(R); }

  // The structures R's links reach, with their kind.
  std::set<std::pair<int, uint32_t>> StructuresDe(uint32_t R) {
    std::set<std::pair<int, uint32_t>> r;
    TXiRelationStructureMatiereMEF* t = B()->XiRelationStructureMatiereMEF();
    for (uint32_t L : t->ListerStructures(R)) {
      const uint32_t S = t->Article(L).NumeroStructure;
      r.emplace(int(B()->XiStructurePRV()->Article(S).GenreDuree), S);
    }
    return r;
  }
  std::vector<uint32_t> ServicesDe(uint32_t R) {
    return B()->XiRelationServicePrevisionnelMatiereMEF()->ListerServices(R);
  }
  int32_t NbStructures() { return B()->XiStructurePRV()->NbArticles(); }

  // The invariant over every relation; the first fault found, "" when none.
  std::string Invariant() {
    TXiRelationMatiereMEF* t = B()->XiRelationMatiereMEF();
    TXiRelationStructureMatiereMEF* l = B()->XiRelationStructureMatiereMEF();
    for (uint32_t R : *t) {
      const TypeRelationMatiereMEF r = t->Article(R);
      const std::string n = "relation " + std::to_string(R) + ": ";
      const std::vector<uint32_t> LLiens = l->ListerStructures(R);
      if (r.Desactivee) {
        if (!LLiens.empty()) return n + "deactivated with structures";
        if (!ServicesDe(R).empty()) return n + "deactivated with services";
        continue;
      }
      if (B()->XiRelationRelationsMatiereMEF()->NombreFilles(R) != 0) {
        if (!LLiens.empty()) return n + "mother with structures";
        continue;
      }
      const TypeMEF* m = B()->XiMEF()->TrouverArticle(r.NumeroMEF);
      if (!m || m->NumeroNiveau == 0) {
        if (!LLiens.empty()) return n + "structures without level";
        continue;
      }
      const auto [LMatiere, LSousMatiere] = t->GetMatiereEtMatiereMere(R);
      for (TypeGenreDureePrev g : {gdpClasse, gdpDedoublee, gdpReduite}) {
        const TypeDuree d = g == gdpClasse      ? r.DureeClasseEtablissement
                            : g == gdpDedoublee ? r.DureeDedoubleeEtablissement
                                                : r.DureeReduiteEtablissement;
        int LNombre = 0;
        for (uint32_t L : LLiens) {
          const TypeStructurePRV s = B()->XiStructurePRV()->Article(l->Article(L).NumeroStructure);
          if (s.GenreDuree != g) continue;
          ++LNombre;
          if (s.NumeroNiveau != m->NumeroNiveau || s.NumeroMatiere != LMatiere ||
              s.NumeroSousMatiere != LSousMatiere || s.NumeroDiscipline != r.NumeroDiscipline ||
              s.NumeroPonderation != r.NumeroPonderation || s.DureeMEF != d ||
              s.Modalite != r.ModaliteDElection)
            return n + "structure of another key, kind " + std::to_string(int(g));
        }
        if (LNombre != (d > TypeDuree() ? 1 : 0))
          return n + std::to_string(LNombre) + " links of kind " + std::to_string(int(g));
      }
    }
    return "";
  }

  uint32_t Classe2 = 0, Classe3 = 0, MEF2 = 0, Matiere2 = 0, Discipline2 = 0;
};

TEST_F(RelationMatiereMEF, CreerPrendSesValeursDeLaMatiereEtDuMEF) {
  TypeMatiere m = B()->XiMatiere()->Article(Matiere);
  m.NumeroDiscipline = Discipline;
  m.EffectifParGroupe = 12;
  B()->XiMatiere()->Modifier(Matiere, m);
  uint32_t R = 0;
  SR()->Creer(0, Matiere, MEF, false, 0, R);
  EXPECT_EQ(Rel(R).NumeroRelationMere, R);
  EXPECT_EQ(Rel(R).NumeroDiscipline, Discipline);
  EXPECT_EQ(Rel(R).EffectifParGroupe, 12u);
  EXPECT_EQ(Rel(R).Effectif, 25u);
  // Creer builds nothing.
  EXPECT_TRUE(StructuresDe(R).empty());
  EXPECT_TRUE(ServicesDe(R).empty());
  // A sub-service takes its mother's discipline and head counts.
  TypeRelationMatiereMEF x = Rel(R);
  x.Effectif = 7;
  x.NumeroDiscipline = Discipline2;
  B()->XiRelationMatiereMEF()->Modifier(R, x);
  uint32_t F = 0;
  SR()->Creer(R, Matiere2, MEF, false, 0, F);
  EXPECT_EQ(Rel(F).NumeroRelationMere, R);
  EXPECT_EQ(Rel(F).NumeroDiscipline, Discipline2);
  EXPECT_EQ(Rel(F).Effectif, 7u);
  EXPECT_EQ(Rel(F).EffectifParGroupe, 12u);
}

// One relation's duration, then a second relation of the same key.
TEST_F(RelationMatiereMEF, DureeDepuisZeroCreeOuReutiliseSaStructure) {
  const uint32_t R = Nouvelle(MEF, 0);
  EXPECT_TRUE(StructuresDe(R).empty());
  SR()->ModifierDureeClasseEtablissement(R, H(1));
  ASSERT_EQ(StructuresDe(R).size(), 1u);
  const auto LAvant = StructuresDe(R);
  EXPECT_EQ(LAvant.begin()->first, int(gdpClasse));
  const int32_t LNombre = NbStructures();
  SR()->ModifierDureeClasseEtablissement(R, H(1));
  EXPECT_EQ(StructuresDe(R), LAvant);
  EXPECT_EQ(NbStructures(), LNombre);
  // The second MEF is of the same level: same key, same structure.
  const uint32_t R2 = Nouvelle(MEF2, 1);
  EXPECT_EQ(StructuresDe(R2), LAvant);
  EXPECT_EQ(NbStructures(), LNombre);
  EXPECT_EQ(Invariant(), "");
}

TEST_F(RelationMatiereMEF, ChangerUneDureePartageeDeplaceSeulementCeLien) {
  struct TCas {
    const char* Nom;
    double Nouvelle;      // R's new whole-class hours
    bool Partagee;        // the structure serves R2 too
    int StructuresApres;  // structures left
  };
  for (const TCas& c : {TCas{"partagée, vers 2h", 2, true, 2}, TCas{"partagée, vers 0", 0, true, 1},
                        TCas{"seule, vers 0", 0, false, 0}, TCas{"seule, vers 2h", 2, false, 1}}) {
    SCOPED_TRACE(c.Nom);
    const uint32_t R = Nouvelle(MEF, 1);
    const uint32_t R2 = c.Partagee ? Nouvelle(MEF2, 1) : 0;
    const auto LPartagee = StructuresDe(R);
    SR()->ModifierDureeClasseEtablissement(R, H(c.Nouvelle));
    EXPECT_EQ(NbStructures(), c.StructuresApres);
    if (R2) {
      EXPECT_EQ(StructuresDe(R2), LPartagee);
    }
    EXPECT_EQ(StructuresDe(R).size(), c.Nouvelle > 0 ? 1u : 0u);
    EXPECT_EQ(Invariant(), "");
    SR()->Supprimer(R);
    if (R2) SR()->Supprimer(R2);
    EXPECT_EQ(NbStructures(), 0);
  }
}

// The structure that R alone used is deleted and made again during the
// walk: the walk ends, with one link per positive kind, whatever ADuree.
TEST_F(RelationMatiereMEF, ActualiserDureeDontLaStructureEstRemplaceeSeTermine) {
  const uint32_t R = Nouvelle(MEF, 1, 2);
  TypeRelationMatiereMEF r = Rel(R);
  r.DureeClasseEtablissement = H(3);
  B()->XiRelationMatiereMEF()->Modifier(R, r);
  SR()->ActualiserDureeDesStructuresPRV(R, gdpClasse, H(99));
  EXPECT_EQ(StructuresDe(R).size(), 2u);
  EXPECT_EQ(NbStructures(), 2);
  // Invariant() holds each link to its key: the whole-class one is of 3h.
  EXPECT_EQ(Invariant(), "");
}

TEST_F(RelationMatiereMEF, DesactiverSupprimeLesServicesInutilisesEtRecalculeLesEffectifs) {
  const uint32_t R = Nouvelle(MEF, 1);
  ASSERT_EQ(ServicesDe(R).size(), 2u);  // 6A and 6B
  const int32_t LServices = B()->XiServicePrevisionnel()->NbArticles();
  // Already active: nothing changes.
  SR()->GererActivation(R, true);
  EXPECT_EQ(B()->XiServicePrevisionnel()->NbArticles(), LServices);
  SR()->GererActivation(R, false);
  EXPECT_TRUE(Rel(R).Desactivee);
  EXPECT_TRUE(ServicesDe(R).empty());
  EXPECT_EQ(NbStructures(), 0);
  EXPECT_EQ(B()->XiServicePrevisionnel()->NbArticles(), 0);
  EXPECT_EQ(Invariant(), "");
  SR()->GererActivation(R, true);
  EXPECT_FALSE(Rel(R).Desactivee);
  EXPECT_EQ(ServicesDe(R).size(), 2u);
  EXPECT_EQ(Invariant(), "");
  // Through the array: one element, one level each.
  const uint32_t LTableau[] = {R};
  SR()->GererActivationTableau(LTableau, false, OOT_AnnulerSiErreur);
  EXPECT_TRUE(Rel(R).Desactivee);
  EXPECT_EQ(Invariant(), "");
}

TEST_F(RelationMatiereMEF, UnMEFSansNiveauADesServicesSansStructure) {
  TypeMEF m = B()->XiMEF()->Article(MEF);
  m.NumeroNiveau = 0;
  B()->XiMEF()->Modifier(MEF, m);
  const uint32_t R = Nouvelle(MEF, 1, 1);
  EXPECT_TRUE(StructuresDe(R).empty());
  EXPECT_EQ(ServicesDe(R).size(), 2u);
  SR()->GererActivation(R, false);
  SR()->GererActivation(R, true);
  EXPECT_TRUE(StructuresDe(R).empty());
  EXPECT_EQ(NbStructures(), 0);
}

// A mother divided once, then twice; its last daughter's deletion gives it
// its forecast back.
TEST_F(RelationMatiereMEF, SousServicesEtRetourALaMere) {
  const uint32_t M = Nouvelle(MEF, 1);
  const auto LStructures = StructuresDe(M);
  uint32_t F1 = 0, F2 = 0;
  SR()->CreerUnSousService(M, F1);
  ASSERT_NE(F1, 0u);
  EXPECT_EQ(Rel(F1).NumeroRelationMere, M);
  EXPECT_TRUE(Rel(F1).CreationManuelle);
  EXPECT_TRUE(StructuresDe(M).empty());
  EXPECT_TRUE(ServicesDe(M).empty());
  EXPECT_EQ(ServicesDe(F1).size(), 2u);
  EXPECT_EQ(Invariant(), "");
  // A sub-service is not divided.
  uint32_t x = 77;
  SR()->CreerUnSousService(F1, x);
  EXPECT_EQ(x, 0u);
  SR()->CreerUnSousService(M, F2);
  EXPECT_EQ(StructuresDe(F2).size(), 1u);
  EXPECT_EQ(Invariant(), "");
  SR()->Supprimer(F2);
  SR()->Supprimer(F1);
  EXPECT_EQ(Rel(M).NumeroRelationMere, M);
  EXPECT_EQ(StructuresDe(M).size(), 1u);
  EXPECT_EQ(ServicesDe(M).size(), 2u);
  EXPECT_EQ(Invariant(), "");
  // A mother's deletion leaves its daughters, each its own mother.
  SR()->CreerUnSousService(M, F1);
  SR()->CreerUnSousService(M, F2);
  SR()->Supprimer(M);
  EXPECT_EQ(Rel(F1).NumeroRelationMere, F1);
  EXPECT_EQ(Rel(F2).NumeroRelationMere, F2);
  EXPECT_EQ(B()->XiRelationRelationsMatiereMEF()->NbArticles(), 0);
  EXPECT_EQ(StructuresDe(F1), LStructures);
}

TEST_F(RelationMatiereMEF, ModificationsRefusees) {
  const uint32_t R = Nouvelle(MEF, 1);
  const uint32_t LAbsent = B()->XiRelationMatiereMEF()->DernierIdent() + 100;
  EXPECT_EQ(Refus([&] { SR()->ModifierMatiere(R, LAbsent); }), "Article inexistant");
  EXPECT_EQ(Refus([&] { SR()->ModifierPonderation(R, LAbsent); }), "Article inexistant");
  EXPECT_EQ(Refus([&] { SR()->ModifierDureeClasseEtablissement(LAbsent, H(1)); }),
            "Article inexistant");
  EXPECT_EQ(Refus([&] { SR()->CreerManuelle(0, std::vector<uint32_t>{MEF}); }),
            "Article inexistant");
  EXPECT_EQ(Rel(R).NumeroMatiere, Matiere);
  EXPECT_EQ(Invariant(), "");
}

TEST_F(RelationMatiereMEF, CreerManuelleUneRelationParMEF) {
  const std::vector<uint32_t> LMEF = {MEF, MEF2};
  SR()->CreerManuelle(Matiere2, LMEF);
  const std::vector<uint32_t> l = B()->XiRelationMatiereMEF()->ListerParMatiere(Matiere2);
  ASSERT_EQ(l.size(), 2u);
  for (uint32_t R : l) {
    EXPECT_TRUE(Rel(R).CreationManuelle);
    EXPECT_EQ(Rel(R).DureeClasseEtablissement, B()->ParametresGrille()->GetDureeSequence());
    EXPECT_FALSE(ServicesDe(R).empty());
  }
  EXPECT_EQ(Invariant(), "");
}

// 6A holds a second MEF of 25 pupils: one service of 6A serves the subject
// in both, 50 pupils. Deactivating the second relation unlinks it and
// recomputes its head count; a head count set by hand is kept.
TEST_F(RelationMatiereMEF, DesactiverRecalculeLEffectifDuServicePartage) {
  const uint32_t LMEFB = AutreMEF();
  const uint32_t R = Nouvelle(MEF, 1), RB = Nouvelle(LMEFB, 1);
  uint32_t P = 0;
  for (uint32_t x : ServicesDe(R))
    if (L(x).NumeroClassePrev == Classe) P = x;
  ASSERT_NE(P, 0u);
  const std::vector<uint32_t> LDeB = ServicesDe(RB);
  ASSERT_NE(std::find(LDeB.begin(), LDeB.end(), P), LDeB.end());
  ASSERT_EQ(L(P).Effectif, 50u);
  SR()->GererActivation(RB, false);
  EXPECT_EQ(L(P).Effectif, 25u);
  SR()->GererActivation(RB, true);
  EXPECT_EQ(L(P).Effectif, 50u);
  S()->ModifierEffectif(P, 40);
  SR()->GererActivation(RB, false);
  EXPECT_EQ(L(P).Effectif, 40u);
  EXPECT_EQ(Invariant(), "");
}

// The class-MEF head count and the MEF's departure from a forecast class.
TEST_F(RelationMatiereMEF, EffectifEtDepartDUnMEFDeLaClasse) {
  const uint32_t R = Nouvelle(MEF, 1);
  IPtr<IServiceRelationClassePrevMEF> s = E.Service<IServiceRelationClassePrevMEF>();
  TRequetesPrevisionnels* q = B()->RequetesPrevisionnels();
  std::vector<uint32_t> LDe6A;
  for (uint32_t P : ServicesDe(R))
    if (L(P).NumeroClassePrev == Classe) LDe6A.push_back(P);
  ASSERT_EQ(LDe6A.size(), 1u);
  const uint32_t P = LDe6A.front();
  // The automatic head count is the class's 25 pupils of the MEF.
  ASSERT_EQ(L(P).Effectif, 25u);
  ASSERT_TRUE(q->EstEffectifDeServiceCoherent(P));
  s->ModifierEffectif(RelationClasse, 28);
  EXPECT_EQ(B()->XiRelationClassePrevMEF()->Article(RelationClasse).Effectif, 28u);
  EXPECT_EQ(L(P).Effectif, 28u);
  EXPECT_TRUE(q->EstEffectifDeServiceCoherent(P));
  // 6A's service served only that MEF: it goes; 6B's stays.
  s->Supprimer(RelationClasse);
  EXPECT_FALSE(B()->XiServicePrevisionnel()->ArticleExiste(P));
  ASSERT_EQ(ServicesDe(R).size(), 1u);
  EXPECT_EQ(L(ServicesDe(R).front()).NumeroClassePrev, Classe2);
  EXPECT_EQ(Invariant(), "");
}

// After each step of a seeded sequence of changes through the service.
TEST_F(RelationMatiereMEF, LInvariantTientApresChaquePas) {
  std::mt19937 LAlea(20261230);
  std::vector<uint32_t> LRelations = {Nouvelle(MEF, 1), Nouvelle(MEF2, 1, 1)};
  const uint32_t LMatieres[] = {Matiere, Matiere2};
  const uint32_t LDisciplines[] = {0, Discipline, Discipline2};
  const double LHeures[] = {0, 1, 2};
  for (int LPas = 0; LPas < 120; ++LPas) {
    const int LOperation = int(LAlea() % 8);
    std::string LNom;
    if (LRelations.empty() || LOperation == 0) {
      LNom = "Creer";
      LRelations.push_back(Nouvelle(LAlea() % 2 ? MEF : MEF2, LHeures[LAlea() % 3],
                                    LHeures[LAlea() % 3], 0, LMatieres[LAlea() % 2]));
    } else {
      const size_t i = LAlea() % LRelations.size();
      const uint32_t R = LRelations[i];
      const TypeDuree d = H(LHeures[LAlea() % 3]);
      switch (LOperation) {
        case 1:
          LNom = "ModifierMatiere";
          SR()->ModifierMatiere(R, LMatieres[LAlea() % 2]);
          break;
        case 2:
          LNom = "ModifierDiscipline";
          SR()->ModifierDiscipline(R, LDisciplines[LAlea() % 3]);
          break;
        case 3:
          LNom = "ModifierDureeClasseEtablissement";
          SR()->ModifierDureeClasseEtablissement(R, d);
          break;
        case 4:
          LNom = "ModifierDureeDedoubleeEtablissement";
          SR()->ModifierDureeDedoubleeEtablissement(R, d);
          break;
        case 5:
          LNom = "ModifierDureeReduiteEtablissement";
          SR()->ModifierDureeReduiteEtablissement(R, d);
          break;
        case 6:
          LNom = "GererActivation";
          SR()->GererActivation(R, Rel(R).Desactivee);
          break;
        default:
          LNom = "Supprimer";
          SR()->Supprimer(R);
          LRelations.erase(LRelations.begin() + static_cast<std::ptrdiff_t>(i));
          break;
      }
    }
    ASSERT_EQ(Invariant(), "") << "step " << LPas << " " << LNom;
  }
}

}  // namespace essai_relation_matiere_mef
}  // namespace tessaron
