// The consistency check of the violation tables: each inconsistency of a
// small consistent fixture, made by hand in the tables, is reported once
// with its number and text; management off; the rebuild and comparison;
// failed service writes reported once.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "database/OptionsLibrairies.h"
#include "school/courses/tests/GestionViolationsEssai.h"
#include "school/engine/UtilitaireTraceCalcul.h"

namespace tessaron {
namespace essai_gestion_violations_coherence {

using namespace tessaron::essai;
using TypeIncoherences = std::vector<TGestionViolationsBase::TypeIncoherence>;

// The calculator traces on, their lines kept for the scope.
class TTracesVerification {
 public:
  TTracesVerification() : FInterrupteur(OptionsLibrairies().trace.actif) {
    OptionsLibrairies().trace.actif = true;
    TracesCalculateur().SortieDebogueur = [this](const UString& L) { Lignes.push_back(L); };
  }
  ~TTracesVerification() {
    TracesCalculateur().Reinitialiser();
    OptionsLibrairies().trace.actif = FInterrupteur;
  }
  TTracesVerification(const TTracesVerification&) = delete;
  TTracesVerification& operator=(const TTracesVerification&) = delete;
  std::vector<UString> Lignes;

 private:
  bool FInterrupteur;
};

std::string Texte(const TypeIncoherences& AListe) {
  std::string r;
  for (const auto& i : AListe) r += std::to_string(i.Numero) + " : " + VersUtf8(i.Texte) + "\n";
  return r;
}

// A teacher limited to one place a day and two courses on day 0 (places 0
// and 1), placed through the manager: one violation related to both. One
// period over the year gives the courses their evaluation weeks.
class TCoherenceEssai {
 public:
  TCoherenceEssai() {
    B.Periode(Annee());
    P = B.ProfesseurLimite(1);
    A = B.CoursDe(1, {P});
    C = B.CoursDe(1, {P});
    auto v = B.Valeurs();
    B.PlacerEtMettreAJour(A, 0, *v);
    B.PlacerEtMettreAJour(C, 1, *v);
    V = Violations().ChercherViolation(IdentiteMaxJourGV(P, 0));
    B.FabriqueEssai();
  }
  TXiViolation& Violations() { return *B.B()->XiViolation(); }
  TXiRelationViolationCours& Relations() { return *B.B()->XiRelationViolationCours(); }
  uint32_t Relation(uint32_t ACours, uint32_t AViolation, uint32_t AEsclave = 0) {
    TypeRelationViolationCours r;
    r.FNumeroCours = ACours;
    r.FNumeroCoursPere = ACours;
    r.FNumeroViolation = AViolation;
    r.FContribution.FNumeroCompliceEsclave = AEsclave;
    r.FContribution.FDomaineContribue = Annee();
    // Unchecked: a stored base may carry references to nothing.
    return Relations().DoCreer(&r);
  }
  uint32_t Violation(const TypeIdentiteViolation& AIdentite) {
    TypeViolation v;
    v.FIdentite = AIdentite;
    v.FDomaineViole = Annee();
    v.FDebutDP = KPlacesSemaineGV;
    return Violations().DoCreer(&v);
  }
  void ModifierV(const std::function<void(TypeViolation&)>& AChangement) {
    TypeViolation v = Violations().Article(V);
    AChangement(v);
    Violations().Modifier(V, v);
  }
  TypeIncoherences Verifier(bool AAvecReconstruction, bool* AResultat = nullptr) {
    const bool r = B.Gestion->VerifierCoherenceXis(AAvecReconstruction, true);
    if (AResultat) *AResultat = r;
    EXPECT_EQ(r, B.Gestion->Incoherences().empty());
    return B.Gestion->Incoherences();
  }
  UString DiagMax() const { return LibelleTraceDiagnostic(DiagMaximumHoraireRessourceJourneeAB); }

  TBaseGestionViolationsEssai B;
  uint32_t P = 0, A = 0, C = 0, V = 0;
};

class CoherenceViolations : public ::testing::Test, public TCoherenceEssai {};

TEST_F(CoherenceViolations, TablesCoherentesSansRapport) {
  ASSERT_NE(V, 0u);
  ASSERT_EQ(Relations().NbArticles(), 2);
  TTracesVerification traces;
  bool r = false;
  EXPECT_EQ(Texte(Verifier(false, &r)), "");
  EXPECT_TRUE(r);
  EXPECT_EQ(traces.Lignes, (std::vector<UString>{u"==== Début vérifications xis ====",
                                                 u"==== Fin vérifications xis ===="}));
}

// Each fault made in the consistent tables, and what the check says of it.
TEST(CoherenceViolationsCas, ChaqueIncoherenceSignaleeUneFois) {
  struct Cas {
    const char* nom;
    std::function<TypeIncoherences(TCoherenceEssai&)>
        faute;  // makes it, answers the expected reports
  };
  const Cas cas[] = {
      {"cours recensé mais plus évalué mauvais",
       [](TCoherenceEssai& t) {
         t.B.Retirer(t.C);  // A is alone on its day, C is no longer checked
         return TypeIncoherences{
             {t.A, Format(u"cours recensé en violation diag %s mais pas évalué mauvais",
                          {t.DiagMax()})}};
       }},
      {"plage horaire garantie sans évaluation mauvaise",
       [](TCoherenceEssai& t) {
         t.B.Retirer(t.C);
         t.ModifierV([](TypeViolation& v) { v.FIdentite.FDiagnostic = DiagPlageHoraireGarantie; });
         return TypeIncoherences{};
       }},
      {"cours évalué mauvais sans violation",
       [](TCoherenceEssai& t) {
         t.Relations().Supprimer(t.Relations().ListerRelationsViolationDuCours(t.A)[0]);
         return TypeIncoherences{{t.A, u"cours évalué avec violations non répertoriées"}};
       }},
      {"cours de la relation disparu",
       [](TCoherenceEssai& t) {
         t.Relation(9999, t.V);
         return TypeIncoherences{{9999, u"cours en violation n'existe plus"}};
       }},
      {"fils d'un père homogène",
       [](TCoherenceEssai& t) {
         const uint32_t pere = t.B.Pere(1, Annee(), TypeGenrePeriode::SemaineAB);
         const uint32_t fils = t.B.Fils(pere, 0, 1, Annee());
         t.Relation(fils, t.V);
         return TypeIncoherences{
             {fils, u"cours père non homogène en violation, ou fils de père homogène"}};
       }},
      {"violation de la relation disparue",
       [](TCoherenceEssai& t) {
         const uint32_t n = t.Relations().ListerRelationsViolationDuCours(t.C)[0];
         TypeRelationViolationCours r = t.Relations().Article(n);
         r.FNumeroViolation = 9999;
         t.Relations().DoModifier(n, &r);
         // C's only relation leads nowhere: C is also bad without a record.
         return TypeIncoherences{{t.C, u"cours évalué avec violations non répertoriées"},
                                 {9999, u"violation en relation n'existe plus"}};
       }},
      {"ressource disparue",
       [](TCoherenceEssai& t) {
         TypeIdentiteViolation i = IdentiteMaxJourGV(9999, 0);
         t.Relation(t.C, t.Violation(i));
         return TypeIncoherences{{9999, u"Professeur en violation n'existe plus"}};
       }},
      {"plage invalide",
       [](TCoherenceEssai& t) {
         t.ModifierV([](TypeViolation& v) { v.FIdentite.FPlage = pvInvalide; });
         return TypeIncoherences{{t.V, u"violation plagée pvInvalide"}};
       }},
      {"fenêtre de midi sur une plage en journée",
       [](TCoherenceEssai& t) {
         t.ModifierV([](TypeViolation& v) { v.FDebutDP = 4; });
         return TypeIncoherences{{t.V, u"violation dépendante DP mais plage en journees"}};
       }},
      {"fenêtre de midi sur une plage en semaine",
       [](TCoherenceEssai& t) {
         t.ModifierV([](TypeViolation& v) {
           v.FIdentite.FPlage = pvSemaine;
           v.FDebutDP = 4;
         });
         return TypeIncoherences{{t.V, u"violation dépendante DP mais plage en journees"}};
       }},
      {"fenêtre de midi sur une plage du matin",
       [](TCoherenceEssai& t) {
         t.ModifierV([](TypeViolation& v) {
           v.FIdentite.FPlage = pvMatinOuSoir;
           v.FDebutDP = 4;
         });
         return TypeIncoherences{};
       }},
      {"violation sans relation",
       [](TCoherenceEssai& t) {
         const uint32_t n = t.Violation(IdentiteMaxJourGV(t.P, 3));
         return TypeIncoherences{{n, u"violation sans relations"}};
       }},
  };
  for (const Cas& k : cas) {
    TCoherenceEssai t;
    TypeIncoherences attendu;
    ASSERT_NO_THROW(attendu = k.faute(t)) << k.nom;
    TTracesVerification traces;
    EXPECT_EQ(Texte(t.Verifier(false)), Texte(attendu)) << k.nom;
    // Each report is one critical line inside the frame.
    ASSERT_EQ(traces.Lignes.size(), attendu.size() + 2) << k.nom;
    for (size_t i = 0; i < attendu.size(); ++i)
      EXPECT_EQ(traces.Lignes[i + 1], Format(u"!!! %u : %s", {attendu[i].Numero, attendu[i].Texte}))
          << k.nom;
  }
}

TEST_F(CoherenceViolations, GestionInactive) {
  B.B()->ParametresCalculateur()->SetViolationsActives(false);
  {
    TTracesVerification traces;
    EXPECT_EQ(Texte(Verifier(false)),
              "1 : nb violations > 0 alors que désactivées\n2 : nb relations violation-cours > 0 "
              "alors que désactivées\n");
  }
  B.Gestion->ViderTables();
  TTracesVerification traces;
  bool r = false;
  EXPECT_EQ(Texte(Verifier(true, &r)), "");
  EXPECT_TRUE(r);
  EXPECT_EQ(traces.Lignes, (std::vector<UString>{u"==== Début vérifications xis ====",
                                                 u"==== Fin vérifications xis ===="}));
}

// Check 4: the tables rebuilt from the placed courses and compared.
TEST(CoherenceViolationsCas, ReconstructionComparee) {
  struct Cas {
    const char* nom;
    std::function<TypeIncoherences(TCoherenceEssai&)> faute;
  };
  const Cas cas[] = {
      {"tables inchangées", [](TCoherenceEssai&) { return TypeIncoherences{}; }},
      {"violation perdue",
       [](TCoherenceEssai& t) {
         t.Relation(t.A, t.Violation(IdentiteMaxJourGV(t.P, 3)));
         return TypeIncoherences{
             {1, u"relations cours-violation de MOINS reconstruites qu'initiales"},
             {t.P, Format(u"Professeur a perdu une violation diag %s après reconstruction",
                          {t.DiagMax()})}};
       }},
      {"violation et relations manquantes",
       [](TCoherenceEssai& t) {
         for (uint32_t r : t.Relations().ListerRelationsDeViolation(t.V))
           t.Relations().Supprimer(r);
         t.Violations().Supprimer(t.V);
         return TypeIncoherences{
             {t.A, u"cours évalué avec violations non répertoriées"},
             {t.C, u"cours évalué avec violations non répertoriées"},
             {2, u"relations cours-violation de PLUS reconstruites qu'initiales"},
             {1, u"violations de plus reconstruites qu'initiales"}};
       }},
  };
  for (const Cas& k : cas) {
    TCoherenceEssai t;
    const TypeIncoherences attendu = k.faute(t);
    TTracesVerification traces;
    EXPECT_EQ(Texte(t.Verifier(true)), Texte(attendu)) << k.nom;
    EXPECT_EQ(t.Violations().NbArticles(), 1) << k.nom;
    EXPECT_EQ(t.Relations().NbArticles(), 2) << k.nom;
    EXPECT_EQ(std::count(traces.Lignes.begin(), traces.Lignes.end(),
                         UString(u"==== (reconstruction pour vérification) ====")),
              1)
        << k.nom;
    // The check's own rebuild is not checked again.
    EXPECT_EQ(std::count(traces.Lignes.begin(), traces.Lignes.end(),
                         UString(u"==== Début vérifications xis ====")),
              1)
        << k.nom;
  }
}

// A class's maximum hours count the courses that hold the class itself,
// while a violation's accomplices are the courses of the class and of its
// groups: a course of a group of the class takes part in the class's
// violation without its evaluation finding it, and the check reports it
// even on tables the placements and the rebuild agree on.
TEST(CoherenceViolationsCas, CoursDUnGroupeDeLaClasseSignale) {
  using G = TypeGenreRessource;
  TBaseGestionViolationsEssai b;
  b.Periode(Annee());
  const uint32_t classe = b.ClasseLimitee(2);
  const uint32_t groupe = b.Groupe();
  b.Composante(groupe, G::Classe, classe);
  const uint32_t a = b.CoursDe(3, {});  // over the class's limit alone
  b.Ressource(a, G::Classe, classe, Annee());
  const uint32_t g = b.CoursDe(1, {});
  b.Ressource(g, G::Groupe, groupe, Annee());
  auto v = b.Valeurs();
  b.PlacerEtMettreAJour(g, 12, *v);
  b.PlacerEtMettreAJour(a, 8, *v);
  const uint32_t n =
      b.B()->XiViolation()->ChercherViolation(IdentiteMaxJourGV(classe, 1, G::Classe));
  ASSERT_NE(n, 0u);
  EXPECT_EQ(b.B()->XiRelationViolationCours()->ListerRelationsDeViolation(n).size(), 2u);
  b.FabriqueEssai();
  b.Gestion->VerifierCoherenceXis(true, true);
  EXPECT_EQ(Texte(b.Gestion->Incoherences()),
            Texte({{g, Format(u"cours recensé en violation diag %s mais pas évalué mauvais",
                              {LibelleTraceDiagnostic(DiagMaximumHoraireRessourceJourneeAB)})}}));
}

TEST_F(CoherenceViolations, DiagnosticDuCoursSelonLesDomaines) {
  // A, as slave accomplice of C in a second violation over weeks 1..2.
  TypeViolation w;
  w.FIdentite = IdentiteMaxJourGV(P, 2);
  w.FIdentite.FDiagnostic = DiagSuccessionMatiere;
  w.FDomaineViole = Semaines({1, 2});
  const uint32_t nw = Violations().CreerArticle(w);
  TypeRelationViolationCours r;
  r.FNumeroCours = C;
  r.FNumeroCoursPere = C;
  r.FNumeroViolation = nw;
  r.FContribution.FNumeroCompliceEsclave = A;
  r.FContribution.FDomaineContribue = Semaines({2, 3});
  Relations().CreerArticle(r);
  for (uint32_t x : Relations().ListerRelationsViolationDuCours(A)) Relations().Supprimer(x);
  struct Cas {
    TypeDomaine domaine;
    TypeDiagnostic attendu;
  };
  // Weeks 2 only meet contributed and violated weeks at once.
  for (const Cas& k :
       {Cas{Annee(), DiagSuccessionMatiere}, Cas{Semaines({2}), DiagSuccessionMatiere},
        Cas{Semaines({1}), DiagAucun}, Cas{Semaines({3}), DiagAucun}}) {
    B.B()->XiCours()->Courant()->Acceder(A);
    EXPECT_EQ(B.Gestion->DiagnosticViolationDuCours(k.domaine), k.attendu)
        << VersUtf8(k.domaine.ToString());
  }
  // As course first: C's own relation to V answers before the slave's.
  B.B()->XiCours()->Courant()->Acceder(C);
  EXPECT_EQ(B.Gestion->DiagnosticViolationDuCours(Annee()), DiagMaximumHoraireRessourceJourneeAB);
}

TEST_F(CoherenceViolations, SansMessagesLesTracesCritiquesNOuvrentPlusDeBoite) {
  TTracesVerification traces;
  ASSERT_TRUE(TracesCalculateur().AvecMessageTraceCritique);
  B.Gestion->VerifierCoherenceXis(false, true);
  EXPECT_TRUE(TracesCalculateur().AvecMessageTraceCritique);
  B.Gestion->VerifierCoherenceXis(false, false);
  EXPECT_FALSE(TracesCalculateur().AvecMessageTraceCritique);
}

// A violation service whose creations of violations raise.
class TServiceViolationSansCreation : public TServiceViolation {
 public:
  TS_CLASSE(TServiceViolationSansCreation, TServiceViolation)
  TServiceViolationSansCreation(TListeProxiesServicesInvocables* AListe, TBaseXiSco* ABase)
      : TServiceViolation(AListe, nullptr, ABase) {}
  void CreerSurModele(TypeViolation&, uint32_t&) override { throw Exception(u"échec d'essai"); }
};

TEST(CoherenceViolationsEchecs, EchecsDuServiceRapportesUneFois) {
  TBaseGestionViolationsEssai b;
  b.Proxies.Vider();
  b.Parametres = Nouveau<TServiceParametresCalculateur>(&b.Proxies, nullptr, b.B());
  auto defaillant = Nouveau<TServiceViolationSansCreation>(&b.Proxies, b.B());
  const uint32_t p = b.ProfesseurLimite(1);
  const uint32_t x = b.CoursDe(1, {p}), y = b.CoursDe(1, {p});
  auto v = b.Valeurs();
  b.PlacerEtMettreAJour(x, 0, *v);
  b.PlacerEtMettreAJour(y, 1, *v);
  const int32_t echecs = b.Gestion->NombreEchecsEcriture();
  ASSERT_GT(echecs, 0);
  TTracesVerification traces;
  const TypeIncoherences premiere =
      (b.Gestion->VerifierCoherenceXis(false, true), b.Gestion->Incoherences());
  ASSERT_FALSE(premiere.empty());
  EXPECT_EQ(premiere[0], (TGestionViolationsBase::TypeIncoherence{
                             uint32_t(echecs), u"écritures du service des violations en échec"}));
  // Reported once: the next check says only what the tables say.
  b.Gestion->VerifierCoherenceXis(false, true);
  for (const auto& i : b.Gestion->Incoherences())
    EXPECT_NE(i.Texte, u"écritures du service des violations en échec");
  // A rebuild with the trace switch on checks and reports its own failures.
  b.FabriqueEssai();
  traces.Lignes.clear();
  b.Gestion->ReconstruireXis();
  EXPECT_GT(b.Gestion->NombreEchecsEcriture(), echecs);
  EXPECT_NE(std::find(traces.Lignes.begin(), traces.Lignes.end(),
                      Format(u"!!! %d : écritures du service des violations en échec",
                             {b.Gestion->NombreEchecsEcriture() - echecs})),
            traces.Lignes.end());
  EXPECT_TRUE(std::any_of(traces.Lignes.begin(), traces.Lignes.end(), [](const UString& l) {
    return l.ends_with(u"vérification = non pertinente car erreurs)");
  }));
}

}  // namespace essai_gestion_violations_coherence
}  // namespace tessaron
