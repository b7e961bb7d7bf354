// The forecast services' verifier over one clean tree, broken on purpose.
#include <gtest/gtest.h>

#include <functional>

#include "school/patchers/ListePatcheursNetBaseNebrixRegles.h"
#include "school/verification/tests/PrevisionVerifieeEssai.h"

namespace tessaron::essai_prevision_verifiee {

namespace {

// This name is used in two ways: Passe takes it to run a whole pass, and
// TRegistreReglesVerification::Trouver takes it as the first part of a rule's key.
constexpr const char16_t* KVerificateurServices = u"TVerificateurServicePrevisionnel";

// Compares these eight fields and nothing else, so a change to another field of the record goes
// unnoticed by the tests that compare a service before and after a pass. Extend the list when such
// a test has to guard a further field.
bool MemeService(const TypeServicePrevisionnel& a, const TypeServicePrevisionnel& b) {
  return a.EstPere == b.EstPere && a.EstRegroupement == b.EstRegroupement &&
         a.NombreDeFils == b.NombreDeFils && a.NumeroServicePere == b.NumeroServicePere &&
         a.NumeroAlignementMatiere == b.NumeroAlignementMatiere && a.DureeClasse == b.DureeClasse &&
         a.DureeDedoublee == b.DureeDedoublee && a.DureeReduite == b.DureeReduite;
}

// Passe corrects when its second argument is left out, so this shows that a correcting pass over
// the clean tree reports nothing and calls no service. The fault cases rest on it: a text found in
// their reports comes from the fault they planted.
TEST_F(PrevisionVerifiee, ArbreSainSansRapport) {
  EXPECT_EQ(Passe(KVerificateurServices), u"");
  EXPECT_TRUE(E.Journal.Appels.empty());
}

// One fault per case on the clean tree: the texts of the report, then what
// the table holds after the correcting pass.
struct TCasService {
  // Given to SCOPED_TRACE, so that a failed expectation names its case.
  const char* Nom;
  // Receives the fixture to break, because each case works on an object of its own and not on the
  // fixture running the test.
  std::function<void(PrevisionVerifiee&)> Casser;
  // Each text has only to occur somewhere in the report. Order and further lines are not checked,
  // and as the texts stop before the service number, neither is the number.
  std::vector<std::u16string> Textes;
  // Runs between the correcting pass and the second one, so the journal it reads holds the calls
  // of the correcting pass alone.
  std::function<void(PrevisionVerifiee&)> Verifier;
  // The fault is gone after the pass.
  bool Repare = true;
};

TEST_F(PrevisionVerifiee, FautesDUnServiceCorrigees) {
  const std::vector<TCasService> LCas{
      {"pere sans NumeroServicePere",
       [](PrevisionVerifiee& t) {
         // A root service names itself as its father, so 0 is a fault here and the repair must
         // write the service's own number back.
         t.Casser(t.Pere, [](TypeServicePrevisionnel& s) { s.NumeroServicePere = 0; });
       },
       {u"NumeroServicePere incorrect",
        u"Correction NumeroServicePere du ServicePrevisionnel père numéro "},
       [](PrevisionVerifiee& t) { EXPECT_EQ(t.L(t.Pere).NumeroServicePere, t.Pere); }},
      {"fils au pere perdu, retrouve par son lien",
       [](PrevisionVerifiee& t) {
         // Only the field is cleared. The relation record between father and son stays, and the
         // repair reads the father's number from it.
         t.Casser(t.Fils, [](TypeServicePrevisionnel& s) { s.NumeroServicePere = 0; });
       },
       {u"Correction NumeroServicePere du ServicePrevisionnel fils numéro "},
       [](PrevisionVerifiee& t) { EXPECT_EQ(t.L(t.Fils).NumeroServicePere, t.Pere); }},
      {"fils sans pere ni lien, laisse tel quel",
       [](PrevisionVerifiee& t) {
         // The relation has to go as well as the field, or the father would be found again as in
         // the case above.
         t.B()->XiRelationServicesPrevisionnels()->DoSupprimer(
             t.B()->XiRelationServicesPrevisionnels()->ChercherRelationDuFils(t.Fils));
         // The count follows the removed link. Left at 1, it would add a wrong number of sons to
         // the fault under test.
         t.Casser(t.Pere, [](TypeServicePrevisionnel& s) { s.NombreDeFils = 0; });
         // No father can be found for 4000, and the value must come through the pass unchanged:
         // the repair neither clears it nor deletes the son.
         t.Casser(t.Fils, [](TypeServicePrevisionnel& s) { s.NumeroServicePere = 4000; });
       },
       {u"Correction impossible NumeroServicePere du ServicePrevisionnel fils numéro "},
       [](PrevisionVerifiee& t) {
         // The next line reads the article, so its existence is asserted first. Inside a lambda,
         // ASSERT_TRUE leaves only the lambda, and the loop over the cases goes on.
         ASSERT_TRUE(t.Services()->ArticleExiste(t.Fils));
         EXPECT_EQ(t.L(t.Fils).NumeroServicePere, 4000u);
       },
       false},
      {"nombre de fils faux",
       [](PrevisionVerifiee& t) {
         // The father has one son in the clean tree, so a count of 3 must come back as 1, the
         // number of sons really linked to it.
         t.Casser(t.Pere, [](TypeServicePrevisionnel& s) { s.NombreDeFils = 3; });
       },
       {u"Nombre de fils incohérent pour le ServicePrevisionnel numéro "},
       [](PrevisionVerifiee& t) { EXPECT_EQ(t.L(t.Pere).NombreDeFils, 1u); }},
      {"fils de deux genres de durees garde la classe",
       [](PrevisionVerifiee& t) {
         // Two kinds of duration on one son are the fault. The class duration wins and the other
         // is cleared, not added to it: 2 h and 1 h give 2 h, not 3 h.
         t.Casser(t.Fils, [](TypeServicePrevisionnel& s) {
           s.DureeClasse = H(2);
           s.DureeReduite = H(1);
         });
       },
       {u"Durées de genre différents pour servicePrevisionnel Fils numéro ",
        u"Correction Durée du ServicePrevisionnel fils numéro "},
       [](PrevisionVerifiee& t) {
         EXPECT_EQ(t.L(t.Fils).DureeClasse, H(2));
         EXPECT_EQ(t.L(t.Fils).DureeReduite, TypeDuree());
       }},
      {"duree negative remise a zero",
       [](PrevisionVerifiee& t) {
         // The son keeps its class duration of 3 h from the clean tree. Since a valid duration
         // remains, only the negative one is set to zero and the service stays.
         t.Casser(t.Fils, [](TypeServicePrevisionnel& s) { s.DureeReduite = H(-1); });
       },
       {u"Des durées sont négatives  : numéro ",
        u"Correction des durée négatives  du ServicePrevisionnel numéro "},
       [](PrevisionVerifiee& t) {
         EXPECT_EQ(t.L(t.Fils).DureeReduite, TypeDuree());
         EXPECT_EQ(t.L(t.Fils).DureeClasse, H(3));
       }},
      {"seule duree negative: impossible puis suppression",
       [](PrevisionVerifiee& t) {
         // This replaces the son's only duration, so clearing it would leave nothing to keep: the
         // report first says that the repair is impossible, then the son is deleted. The case
         // still counts as repaired, so the second pass must find no trace of the lost son on the
         // father either.
         t.Casser(t.Fils, [](TypeServicePrevisionnel& s) { s.DureeClasse = H(-1); });
       },
       {u"Correction impossible sur durée négative du ServicePrevisionnel numéro ",
        u"Suppression du ServicePrevisionnel numéro "},
       [](PrevisionVerifiee& t) { EXPECT_FALSE(t.Services()->ArticleExiste(t.Fils)); }},
      {"fils actif sans alignement",
       [](PrevisionVerifiee& t) {
         t.Casser(t.Fils, [](TypeServicePrevisionnel& s) { s.NumeroAlignementMatiere = 0; });
       },
       {u"Incohérence, pas d'alignement du ServicePrevisionnel numéro ",
        u"Correction ajout alignement pour le ServicePrevisionnel numéro "},
       [](PrevisionVerifiee& t) {
         EXPECT_NE(t.L(t.Fils).NumeroAlignementMatiere, 0u);
         // The whole list is compared, so a second call, or a call for another service, fails the
         // case too.
         EXPECT_EQ(t.E.Journal.De("Service.CreerAlignement"),
                   std::vector<std::string>{"Service.CreerAlignement " + std::to_string(t.Fils)});
       }},
      {"pere avec alignement et cours",
       [](PrevisionVerifiee& t) {
         // The son's alignment is borrowed so that the father points at one that exists. The fault
         // is then that a father has an alignment at all, not that its reference is lost.
         const uint32_t a = t.L(t.Fils).NumeroAlignementMatiere;
         t.Casser(t.Pere, [&](TypeServicePrevisionnel& s) { s.NumeroAlignementMatiere = a; });
         // The second half of the fault: a course placed directly on the father. One repair has to
         // remove both the alignment and the course.
         TypeCoursPrevisionnel c;
         c.NumeroServicePrev = t.Pere;
         t.B()->XiCoursPrevisionnel()->CreerArticle(c);
       },
       {u"Incohérence du ServicePrevisionnel père numéro ",
        u"Correction pour le ServicePrevisionnel père numéro "},
       [](PrevisionVerifiee& t) {
         EXPECT_EQ(t.L(t.Pere).NumeroAlignementMatiere, 0u);
         EXPECT_TRUE(t.B()->XiCoursPrevisionnel()->ListerParService(t.Pere).empty());
         EXPECT_EQ(t.E.Journal.De("Service.SupprimerAlignement").size(), 1u);
         // It has its son: none made.
         EXPECT_TRUE(t.E.Journal.De("Service.CreerFilsDePere").empty());
       }},
      {"fils sans cours previsionnel",
       [](PrevisionVerifiee& t) {
         // The whole course table is emptied, not just the son's part of it.
         for (uint32_t c : t.B()->XiCoursPrevisionnel()->GetNumerosArticles())
           t.B()->XiCoursPrevisionnel()->DoSupprimer(c);
       },
       {u"Incohérence, pas de CoursPrevisionnel pour le ServicePrevisionnel numéro ",
        u"Correction ajout CoursPrevisionnel pour le ServicePrevisionnel numéro "},
       [](PrevisionVerifiee& t) {
         // Father and son are both without a course now, yet the one creation expected is the
         // son's.
         EXPECT_EQ(
             t.E.Journal.De("Cours.CreerPourService"),
             std::vector<std::string>{"Cours.CreerPourService " + std::to_string(t.Fils) + " 0"});
       }},
      {"racine sans relation matiere MEF supprimee",
       [](PrevisionVerifiee& t) {
         // Removes the father's own MEF subject relations and leaves the service records alone, so
         // the deletion checked below is the verifier's doing.
         for (uint32_t m :
              t.B()->XiRelationServicePrevisionnelMatiereMEF()->ListerParService(t.Pere))
           t.B()->XiRelationServicePrevisionnelMatiereMEF()->DoSupprimer(m);
       },
       {u"Pas de RelationsServiceMatiereMEF numéro ",
        u"Suppression du ServicePrevisionnel numéro "},
       [](PrevisionVerifiee& t) {
         EXPECT_FALSE(t.Services()->ArticleExiste(t.Pere));
         // Its son, met after it, has lost its father for good.
         EXPECT_TRUE(t.Services()->ArticleExiste(t.Fils));
       },
       false},
  };
  for (const TCasService& c : LCas) {
    SCOPED_TRACE(c.Nom);
    // A new fixture for each case gives a clean tree and an empty journal, so faults do not pile
    // up and the exact call lists hold. GoogleTest does not run this object, hence no SetUp is
    // called for it: the tree has to be ready once the constructor returns.
    PrevisionVerifiee t;
    c.Casser(t);
    const UString r = t.Passe(KVerificateurServices);
    for (const std::u16string& x : c.Textes) EXPECT_TRUE(Contient(r, UString(x))) << VersUtf8(r);
    c.Verifier(t);
    // Repaired: a second pass finds nothing more.
    if (c.Repare) {
      // With 0 the pass only reports. An empty text therefore proves that the first pass removed
      // the fault and that its repair caused no new one.
      EXPECT_EQ(t.Passe(KVerificateurServices, 0), u"") << VersUtf8(r);
    }
  }
}

// A pass without correction changes no record, whatever it finds.
TEST_F(PrevisionVerifiee, PasseSansCorrectionNeChangeRien) {
  Casser(Pere, [](TypeServicePrevisionnel& s) {
    s.NumeroServicePere = 0;
    s.NombreDeFils = 5;
  });
  Casser(Fils, [](TypeServicePrevisionnel& s) {
    s.DureeClasse = H(-1);
    s.DureeReduite = H(2);
    s.NumeroAlignementMatiere = 0;
  });
  // Copies taken after the faults are planted and before the pass. Taken any earlier, they would
  // differ from the records even if the pass changed nothing.
  const TypeServicePrevisionnel p = L(Pere), f = L(Fils);
  const UString r = Passe(KVerificateurServices, 0);
  for (const char16_t* x : {u"NumeroServicePere incorrect", u"Nombre de fils incohérent",
                            u"Des durées sont négatives", u"pas d'alignement"})
    EXPECT_TRUE(Contient(r, x)) << VersUtf8(r);
  EXPECT_TRUE(MemeService(p, L(Pere)));
  EXPECT_EQ(L(Fils).DureeClasse, f.DureeClasse);
  EXPECT_EQ(L(Fils).NumeroAlignementMatiere, 0u);
  // The empty journal adds that no repair was even asked of the services, which unchanged records
  // alone would not show.
  EXPECT_TRUE(E.Journal.Appels.empty());
}

// A regroupement's sons that are not fathers are made again as fathers
// under it, its count raised by one for each.
TEST_F(PrevisionVerifiee, RegroupementAuxFilsNonPeresRefait) {
  const uint32_t g = NouveauPere(0);
  Casser(g, [](TypeServicePrevisionnel& s) { s.EstRegroupement = true; });
  // The two durations differ so that the sons can be told apart once they are made again, without
  // relying on their numbers.
  const uint32_t a = NouveauFils(g, H(1), {}, {});
  const uint32_t b = NouveauFils(g, H(2), {}, {});
  const UString r = Passe(KVerificateurServices);
  EXPECT_TRUE(Contient(r, u"Un descendant du regroupement n'est pas père numéro " + Nu(g)))
      << VersUtf8(r);
  EXPECT_TRUE(Contient(r, u"Correction descendants du regroupement numéro " + Nu(g)));
  // The space after the name keeps calls such as Service.SupprimerAlignement out of the list.
  EXPECT_EQ(E.Journal.De("Service.Supprimer "),
            (std::vector<std::string>{"Service.Supprimer " + std::to_string(a),
                                      "Service.Supprimer " + std::to_string(b)}));
  std::vector<TypeDuree> LDurees;
  for (uint32_t f : B()->XiRelationServicesPrevisionnels()->EnsembleFils(g, false)) {
    EXPECT_TRUE(L(f).EstPere);
    LDurees.push_back(L(f).DureeClasse);
  }
  // The order counts as well: the sons made again are listed in the order of those they replace, 1
  // h then 2 h.
  EXPECT_EQ(LDurees, (std::vector<TypeDuree>{H(1), H(2)}));
  // Each deletion took one off the count, each re-creation added one.
  EXPECT_EQ(E.Journal.De("LienPere.Creer").size(), 2u);
  // Two sons, two deletions and two creations: 2 - 2 + 2 = 2. A repair that forgot either side
  // would end at 0 or 4.
  EXPECT_EQ(L(g).NombreDeFils, 2u);
}

// The son is deleted and made again in one correction: a refused creation
// leaves the old son where it was, with the report of the refusal.
TEST_F(PrevisionVerifiee, RecreationRefuseeLaisseLeService) {
  const uint32_t g = NouveauPere(0);
  Casser(g, [](TypeServicePrevisionnel& s) { s.EstRegroupement = true; });
  const uint32_t a = NouveauFils(g, H(1), {}, {});
  const TypeServicePrevisionnel LAvant = L(a);
  // Under this plain name the double refuses the call with an error, whose text is looked for in
  // the report below.
  E.Journal.Echecs.insert("Service.CreerSurModele");
  const UString r = Passe(KVerificateurServices);
  EXPECT_TRUE(Contient(r, u"EXCEPTION SUR CORRECTION")) << VersUtf8(r);
  EXPECT_TRUE(Contient(r, u"refusé par le double")) << VersUtf8(r);
  ASSERT_TRUE(Services()->ArticleExiste(a));
  EXPECT_TRUE(MemeService(LAvant, L(a)));
  // The deletion comes before the refused creation, so finding the father again shows that the
  // relation was restored along with the record.
  EXPECT_EQ(B()->XiRelationServicesPrevisionnels()->GetPere(a), g);
}

// A service that keeps refusing the repair is deleted at the second
// attempt; a deletion it ignores too ends the article there, not at the
// cap of corrections.
TEST_F(PrevisionVerifiee, ReparationIgnoreeSupprimeALaSecondeTentative) {
  // The son still has its 3 h class duration, so the first attempt is a modification and not yet a
  // deletion.
  Casser(Fils, [](TypeServicePrevisionnel& s) { s.DureeReduite = H(-1); });
  const std::string m = "Service.ModifierSurModele " + std::to_string(Fils);
  const std::string s = "Service.Supprimer " + std::to_string(Fils);
  // With this ending the double notes the call but leaves the record as it is, raising no error.
  // The verifier can only learn of it by finding the same fault again.
  E.Journal.Echecs.insert(m + " sourd");
  E.Journal.Echecs.insert(s + " sourd");
  const UString r = Passe(KVerificateurServices);
  // One modification and one deletion, in that order, are the only service calls allowed: the
  // repair is not tried twice, and the ignored deletion is not repeated.
  EXPECT_EQ(E.Journal.De("Service."), (std::vector<std::string>{m, s}));
  EXPECT_TRUE(Contient(r, u"Suppression du ServicePrevisionnel numéro " + Nu(Fils)));
  EXPECT_FALSE(Contient(r, u"NOMBRE MAXIMUM DE CORRECTIONS")) << VersUtf8(r);
}

// Three class structures of one kind on a father: the highest stays.
TEST_F(PrevisionVerifiee, StructuresEnTropDUnGenre) {
  std::vector<uint32_t> LStructures;
  for (int i = 0; i < 3; ++i) {
    TypeStructureClassePrev x;
    B()->XiStructureClassePrev()->ValeursParDefaut(x);
    // The shared kind is what makes the three structures too many.
    x.GenreDuree = gdpClasse;
    x.NombreStructures = 1;
    LStructures.push_back(E.Refs.Creer(B()->XiStructureClassePrev(), x));
    TypeRelationStructureServiceClassePrev l;
    l.NumeroStructure = LStructures.back();
    l.NumeroService = Pere;
    B()->XiRelationStructureServiceClassePrev()->CreerArticle(l);
  }
  const UString r = Passe(KVerificateurServices);
  EXPECT_TRUE(Contient(r, u"Trop de structures prev pour service previsionnel numéro " + Nu(Pere)))
      << VersUtf8(r);
  // Checks the relations of the father: the first two are gone and the last remains. Whether the
  // structures themselves still exist is not looked at.
  EXPECT_EQ(B()->XiRelationStructureServiceClassePrev()->ListerStructures(Pere),
            std::vector<uint32_t>{LStructures.back()});
}

// The patchers' rule runs the negative-duration check alone, correcting.
TEST_F(PrevisionVerifiee, DureeNegativeParLeRegistre) {
  const TypeExecutionRegleVerification LRegle = TRegistreReglesVerification::Trouver(
      KVerificateurServices, u"CorrigerServicePrevisionnelDureeNegative");
  // Stops here if the rule is not registered, before the calls below would use an empty one.
  ASSERT_TRUE(LRegle);
  IPtr<IErreur> LRapport;
  LRegle(B(), LRapport);
  // On the clean tree the rule leaves a report without text. The same pointer is then handed to
  // the second call, which must fill it.
  EXPECT_EQ(TexteCompletErreur(LRapport), u"");
  Casser(Fils, [](TypeServicePrevisionnel& s) { s.DureeDedoublee = H(-2); });
  // Another fault that the rule alone leaves.
  Casser(Pere, [](TypeServicePrevisionnel& s) { s.NombreDeFils = 4; });
  LRegle(B(), LRapport);
  const UString r = TexteCompletErreur(LRapport);
  EXPECT_TRUE(Contient(r, u"RÉSUMÉ CORRECTIONS")) << VersUtf8(r);
  EXPECT_TRUE(
      Contient(r, u"Correction des durée négatives  du ServicePrevisionnel numéro " + Nu(Fils)));
  EXPECT_EQ(L(Fils).DureeDedoublee, TypeDuree());
  // A whole pass would have set this count back to 1. That it stays 4 proves that the rule ran
  // alone.
  EXPECT_EQ(L(Pere).NombreDeFils, 4u);
  // These two rules are only looked up, not run: the test guards the names under which they can be
  // found.
  for (const char16_t* m :
       {u"VerifierServicePrevisionnelDe15000A15011", u"CorrigerAlignementInexistantPourFils"})
    EXPECT_TRUE(TRegistreReglesVerification::Trouver(KVerificateurServices, m)) << VersUtf8(m);
}

}  // namespace

}  // namespace tessaron::essai_prevision_verifiee
