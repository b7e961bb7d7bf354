// The classes service on a small school: the default class refused, empty
// arrays, the clamping of the constraints, names to levels, the class
// history taken in on creation and renaming, the constraints reset, the
// level and grading kind with their cascades, the all-or-nothing transfer,
// and the rights and Idents of a remote caller.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "essais/RefusEssai.h"
#include "school/interfaces/structure/ServiceSco_Classe.h"
#include "school/interfaces/structure/ServiceSco_Niveau.h"
#include "school/model/grading/TableSco_PeriodeNotation.h"
#include "school/model/grading/TablesScoBulletins.h"
#include "school/model/grading/TablesScoHistoriques.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TableSco_RelationRessourceEleve.h"
#include "school/model/life/TablesScoOrientation.h"
#include "school/model/people/TablesScoPersonnels.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_ContraintesClasse.h"
#include "school/model/structure/TableSco_DivisionGEP.h"
#include "school/model/structure/TableSco_Filiere.h"
#include "school/model/structure/TableSco_Groupe.h"
#include "school/model/structure/TableSco_Niveau.h"
#include "school/model/structure/TableSco_RelationGroupeComposante.h"
#include "school/structure/tests/EcoleEssai.h"
#include "service/base/ResultatOperationTableau.h"

namespace tessaron {

// Declared at the level of tessaron on purpose: inside essai_classe these lines would name other
// functions. The remote callers at the end need them.
const TDeclarationService& DeclarationServiceClasse();
const TDeclarationService& DeclarationServiceNiveau();

namespace essai_classe {

using essai::Refus;
using essai_structure::TConnexion;

// Fixture over a small school with the classes service and a default class. K and C read a class
// and its constraints from the tables, so the tests check what was stored and not what the service
// answers.
class Classes : public ::testing::Test {
 protected:
  Classes() : S(E.Service<IServiceClasse>()) {
    // The default class is created through the service, then declared to the table, which from
    // then on gives its number as the empty class. The journal is cleared last so that tests see
    // only their own calls.
    S->Creer(u"", true, Vide);
    E.Base->XiClasse()->SetNumeroClasseVide(Vide);
    E.Journal.Appels.clear();
  }
  ~Classes() override { S = nullptr; }
  TXiClasse* Tc() const { return E.Base->XiClasse(); }
  const TypeClasse& K(uint32_t n) const { return Tc()->Article(n); }
  // The constraints are a separate record reached through the class, so a class naming a record
  // that is gone cannot be read this way.
  const TypeContraintesClasse& C(uint32_t n) const {
    return E.Base->XiContraintesClasse()->Article(K(n).NumeroContraintes);
  }
  uint32_t Creer(const char16_t* ANom) {
    uint32_t n = 0;
    S->Creer(ANom, false, n);
    return n;
  }
  // Writes the three limits past the service, hence without clamping. Tests can thus start from
  // values the service would not leave, such as an afternoon of 7 hours in a day of 6.
  void Contraintes(uint32_t k, uint32_t AJour, uint32_t AMatin, uint32_t AApresMidi) {
    TypeContraintesClasse c = C(k);
    c.MaxHeuresParJour = AJour;
    c.MaxHeuresMatin = AMatin;
    c.MaxHeuresApresMidi = AApresMidi;
    E.Base->XiContraintesClasse()->Modifier(K(k).NumeroContraintes, c);
  }
  // A history entry pointing at the class or class history ANumero.
  // A year of its own: entries of one class differ by it.
  uint32_t Entree(TypeGenreClasseHistorique AGenre, uint32_t ANumero) {
    TypeHistorique h;
    E.Base->XiHistorique()->ValeursParDefaut(h);
    // The counter is raised first, so the entries are dated 2001, 2002 and so on.
    h.Annee = 2000 + ++FAnnees;
    // The kind says which table ANumero refers to, a class or a class history, so the two must be
    // changed together.
    h.GenreClasseHistorique = AGenre;
    h.NumeroClasse = ANumero;
    return E.Refs.Creer(E.Base->XiHistorique(), h);
  }
  uint32_t ClasseHistorique(const char16_t* ANom) {
    TypeClasseHistorique h;
    h.Nom = ANom;
    return E.Refs.Creer(E.Base->XiClasseHistorique(), h);
  }

  // E must stay before S: the constructor takes S from E, and S is released before the school is
  // destroyed.
  essai_structure::TEcoleEssai E;
  IPtr<IServiceClasse> S;
  uint32_t Vide = 0;

 private:
  uint32_t FAnnees = 0;
};

TEST_F(Classes, LaClasseVideEstRefuseeEtRienNeChange) {
  // A copy, not a reference, since it has to keep the values from before the calls.
  const TypeClasse LAvant = K(Vide);
  for (auto LAppel : std::vector<std::function<void()>>{
           [&] { S->ModifierEffectif(Vide, 30); }, [&] { S->ModifierMaxHeuresParJour(Vide, 5); },
           [&] { S->ModifierNom(Vide, u"X"); },
           [&] { S->ModifierDatesSaisieOrientations(Vide, {}, 3); }}) {
    EXPECT_EQ(Refus(LAppel), "Le traitement n'est pas autorisé sur un article par défaut");
  }
  EXPECT_EQ(K(Vide).Effectif, LAvant.Effectif);
  EXPECT_EQ(K(Vide).Nom, LAvant.Nom);
  // The empty class is made as the default class: no level, no staff links,
  // but its grading-period row.
  EXPECT_EQ(K(Vide).NumeroNiveau, 0u);
  EXPECT_NE(K(Vide).NumeroContraintes, 0u);
}

TEST_F(Classes, TableauVide) {
  const std::vector<uint32_t> LRien;
  // An empty list is not an error. With these options there is nothing to report and the result is
  // null; the options that ask for successes give a result with both counts at 0.
  EXPECT_EQ(S->ModifierEffectifTableau(LRien, 3, OOT_ContinuerSiErreur), nullptr);
  EXPECT_EQ(S->ModifierNiveauTableau(LRien, 0, false, OOT_AnnulerSiErreur), nullptr);
  for (IPtr<IResultat> r :
       {S->ModifierEffectifTableau(LRien, 3, OOT_ContinuerSiErreurRetourSucces),
        S->ModifierPublierBrevetTableau(LRien, true, OOT_ContinuerSiErreurRetourSucces)}) {
    auto t = Supports<IResultatOperationTableau>(r);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->GetNbSucces(), 0);
    EXPECT_EQ(t->GetNbErreurs(), 0);
  }
}

TEST_F(Classes, LesContraintesSeBornent) {
  const TParametresGrille* g = E.Base->ParametresGrille();
  const uint32_t LPlaces = g->GetPlacesParJour(), LJours = g->GetJoursParSemaine();
  // The place limits below are checked at LPlaces - 1, which must stay above 0 to mean anything.
  ASSERT_GT(LPlaces, 1u);
  const uint32_t k = Creer(u"6A");
  struct TCas {
    const char* Nom;
    std::function<void()> Appel;
    uint32_t Jour, Matin, ApresMidi;
  } LCas[] = {
      {"jour 5", [&] { S->ModifierMaxHeuresParJour(k, 5); }, 5, 4, 5},
      {"jour 0", [&] { S->ModifierMaxHeuresParJour(k, 0); }, 0, 4, 7},
      {"matin 9", [&] { S->ModifierMaxHeuresMatin(k, 9); }, 6, 6, 7},
      {"après-midi 3", [&] { S->ModifierMaxHeuresApresMidi(k, 3); }, 6, 4, 3},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    // Put back before each row, otherwise one case would start from the limits left by the
    // previous one.
    Contraintes(k, 6, 4, 7);
    c.Appel();
    EXPECT_EQ(C(k).MaxHeuresParJour, c.Jour);
    EXPECT_EQ(C(k).MaxHeuresMatin, c.Matin);
    EXPECT_EQ(C(k).MaxHeuresApresMidi, c.ApresMidi);
  }
  // The highest value kept is one less than the places in a day: LPlaces comes down to LPlaces -
  // 1, and the next call shows that this bound itself is accepted.
  S->ModifierHeuresEcourteesMatin(k, LPlaces);
  EXPECT_EQ(C(k).NombreHeuresEcourteesAuPlusTot, LPlaces - 1);
  S->ModifierHeuresEcourteesApresMidi(k, LPlaces - 1);
  EXPECT_EQ(C(k).NombreHeuresEcourteesAuPlusTard, LPlaces - 1);
  // Days are bounded by the number in the week, that number included.
  S->ModifierJoursEcourtesMatin(k, LJours + 3);
  EXPECT_EQ(C(k).JoursEcourtesAuPlusTotGarantis, LJours);
  // The array form counts no success, and each element clamps alike.
  const uint32_t k2 = Creer(u"6B");
  // Without a daily limit 8 and 8 can stand; the limit of 2 then brings both half-days down to 2.
  Contraintes(k2, 0, 8, 8);
  auto r = Supports<IResultatOperationTableau>(S->ModifierMaxHeuresParJourTableau(
      std::vector<uint32_t>{k, k2}, 2, OOT_ContinuerSiErreurRetourSucces));
  ASSERT_TRUE(r);
  EXPECT_EQ(r->GetNbSucces(), 0);
  EXPECT_EQ(C(k2).MaxHeuresMatin, 2u);
  EXPECT_EQ(C(k2).MaxHeuresApresMidi, 2u);
}

TEST_F(Classes, LeNomDonneLeNiveau) {
  struct TCas {
    const char16_t* Nom;
    // The start of the name decides. "T1" is a final year in spite of its digit, "ULIS 5" is ULIS
    // in spite of the 5, and "6e Ulis" is 6EME because the digit comes first.
    TypeOrigineCreationNiveau Niveau;
  } LCas[] = {{u"3A", OCN_Pre_3EME},      {u"2nde", OCN_Pre_2ND},
              {u"T1", OCN_Pre_TERMINALE}, {u"terminale", OCN_Pre_TERMINALE},
              {u"Sec.", OCN_Pre_2ND},     {u"ULIS 5", OCN_Pre_ULIS},
              {u"6e Ulis", OCN_Pre_6EME}};
  for (const TCas& c : LCas) {
    SCOPED_TRACE(VersUtf8(c.Nom));
    EXPECT_EQ(K(Creer(c.Nom)).NumeroNiveau, E.Niveau(c.Niveau));
  }
  // Neither digit, T, SEC nor ULIS: "Non désigné", created once and marked.
  const uint32_t z = Creer(u"Zorro");
  const TypeNiveau& n = E.Base->XiNiveau()->Article(K(z).NumeroNiveau);
  EXPECT_EQ(n.Libelle, u"Non désigné");
  EXPECT_EQ(n.OrigineCreation, OCN_Util_NonDesigne);
  // A second name without a clue shares the level made for the first.
  EXPECT_EQ(K(Creer(u"Atelier")).NumeroNiveau, K(z).NumeroNiveau);
  int LNonDesignes = 0;
  for (uint32_t v : E.Base->XiNiveau()->GetNumerosArticles())
    LNonDesignes += E.Base->XiNiveau()->Article(v).Libelle == u"Non désigné";
  EXPECT_EQ(LNonDesignes, 1);
  // A class created as default class gets no level.
  uint32_t d = 0;
  S->Creer(u"Zèbre", true, d);
  EXPECT_EQ(K(d).NumeroNiveau, 0u);
}

TEST_F(Classes, LHistoriqueRejointLaClasseALaCreationEtAuRenommage) {
  // "3è a" and "3E A" must be seen as the same name: the match ignores case and accents.
  const uint32_t h = ClasseHistorique(u"3è a");
  const uint32_t LEntree = Entree(CH_ClasseHistorique, h);
  // Points at another class history number, so it must be left alone.
  const uint32_t LAutre = Entree(CH_ClasseHistorique, h + 50);
  const uint32_t k = Creer(u"3E A");
  const TypeHistorique& r = E.Base->XiHistorique()->Article(LEntree);
  EXPECT_EQ(r.GenreClasseHistorique, CH_Classe);
  EXPECT_EQ(r.NumeroClasse, k);
  EXPECT_EQ(E.Base->XiHistorique()->Article(LAutre).GenreClasseHistorique, CH_ClasseHistorique);
  // Once its entries point at the class, the class history has no use and is deleted.
  EXPECT_FALSE(E.Base->XiClasseHistorique()->ArticleExiste(h));

  const uint32_t h2 = ClasseHistorique(u"Été");
  const uint32_t LEntree2 = Entree(CH_ClasseHistorique, h2);
  // Renaming takes in a matching class history in the same way, "Été" for "ETE", and adds it to
  // what the class already has.
  S->ModifierNom(k, u"ETE");
  EXPECT_EQ(K(k).Nom, u"ETE");
  EXPECT_EQ(E.Base->XiHistorique()->Article(LEntree2).NumeroClasse, k);
  EXPECT_FALSE(E.Base->XiClasseHistorique()->ArticleExiste(h2));
  // A refused move leaves the name and the class history as they were.
  const uint32_t h3 = ClasseHistorique(u"Z3");
  const uint32_t LEntree3 = Entree(CH_ClasseHistorique, h3);
  // Makes the move of this one entry fail; the text names the entry, then the class. The name and
  // the move belong together, so the class must still be called "ETE" afterwards.
  E.Journal.Echecs.insert("Historique.ModifierNumeroClasse " + std::to_string(LEntree3) + " " +
                          std::to_string(k));
  EXPECT_NE(Refus([&] { S->ModifierNom(k, u"z3"); }), "(rien)");
  EXPECT_EQ(K(k).Nom, u"ETE");
  EXPECT_TRUE(E.Base->XiClasseHistorique()->ArticleExiste(h3));
}

TEST_F(Classes, UneCreationEcritSesLignesDePeriodesEtLieLePersonnel) {
  std::vector<uint32_t> LPeriodes;
  // Two grading periods exist before the class does, so its creation has to write a row for each.
  for (const char16_t* l : {u"Trimestre 1", u"Trimestre 2"}) {
    TypePeriodeNotation p;
    E.Base->XiPeriodeNotation()->ValeursParDefaut(p);
    p.Libelle = l;
    LPeriodes.push_back(E.Refs.Creer(E.Base->XiPeriodeNotation(), p));
  }
  TypePersonnel LPersonne;
  E.Base->XiPersonnel()->ValeursParDefaut(LPersonne);
  const uint32_t p = E.Refs.Creer(E.Base->XiPersonnel(), LPersonne);
  const uint32_t k = Creer(u"5A");
  const std::string n = std::to_string(k);
  // Three rows for two periods: the one for period 0 comes first, then the others in the order
  // they were created.
  EXPECT_EQ(E.Journal.De("Periode."),
            (std::vector<std::string>{"Periode.Creer 0 " + n,
                                      "Periode.Creer " + std::to_string(LPeriodes[0]) + " " + n,
                                      "Periode.Creer " + std::to_string(LPeriodes[1]) + " " + n}));
  EXPECT_EQ(E.Journal.De("PersonnelRessource."),
            (std::vector<std::string>{"PersonnelRessource.Creer " + std::to_string(p) + " " + n}));
  // A refused row undoes the class and its constraints record.
  const int32_t LClasses = Tc()->NbArticles(),
                LContraintes = E.Base->XiContraintesClasse()->NbArticles();
  // Aims at the class about to be created, so it counts on class numbers following each other. The
  // first row is refused when the class and its constraints are already written, and both must
  // then disappear.
  E.Journal.Echecs.insert("Periode.Creer 0 " + std::to_string(k + 1));
  EXPECT_NE(Refus([&] { Creer(u"5B"); }), "(rien)");
  EXPECT_EQ(Tc()->NbArticles(), LClasses);
  EXPECT_EQ(E.Base->XiContraintesClasse()->NbArticles(), LContraintes);
}

TEST_F(Classes, ReInitialiserSansEnregistrementDeContraintes) {
  const uint32_t a = Creer(u"4A"), b = Creer(u"4B");
  // Non-zero limits, so that the return to defaults can be seen.
  Contraintes(a, 6, 4, 7);
  S->ModifierMaxMatinsTravailles(a, 2);
  // b names a constraints record that is gone (as a damaged file may), written
  // past the table's checks.
  TypeClasse LB = K(b);
  LB.NumeroContraintes = 99999;
  Tc()->DoModifier(b, &LB);
  // A single call on such a class raises an error, while the array call below carries on past it.
  EXPECT_EQ(Refus([&] { S->ModifierMaxHeuresParJour(b, 3); }), "Modification impossible");
  // b comes first so that its failure precedes the work on a, and a is named twice to show that a
  // repeat is not an error.
  IPtr<IResultat> r =
      S->ReInitialiserContraintesTableau(std::vector<uint32_t>{b, a, a}, OOT_ContinuerSiErreur);
  ASSERT_TRUE(r);
  EXPECT_EQ(C(a).MaxHeuresParJour, 0u);
  // The default is not 0 for this limit, unlike the daily hours.
  EXPECT_EQ(C(a).MaxMatinsTravailles, CMaxDemiJourneesTravailleesDefaut);
  const auto LSous = r->GetResultats();
  // The reset is made of ten steps, each with its own result. b appears as failed in the first one
  // only; the other nine list no error.
  ASSERT_EQ(LSous.size(), 10u);
  for (size_t i = 0; i < LSous.size(); ++i) {
    SCOPED_TRACE(i);
    auto t = Supports<IResultatOperationTableau>(LSous[i]);
    ASSERT_TRUE(t);
    std::vector<uint32_t> LEchecs;
    t->GetNumerosEnErreur(LEchecs);
    EXPECT_EQ(LEchecs, i == 0 ? std::vector<uint32_t>{b} : std::vector<uint32_t>{});
  }
}

TEST_F(Classes, LeNiveauEtLeGenreDeNotationSuiventLaClasse) {
  // "Atelier" gives no clue to a level, so the class starts on the undetermined one and the move
  // to 3EME is a real change.
  const uint32_t k = Creer(u"Atelier");
  const uint32_t h = Entree(CH_Classe, k);
  E.Journal.Appels.clear();
  const uint32_t LTroisieme = E.Niveau(OCN_Pre_3EME);
  S->ModifierNiveau(k, LTroisieme, false);
  EXPECT_EQ(K(k).NumeroNiveau, LTroisieme);
  EXPECT_EQ(E.Base->XiHistorique()->Article(h).NumeroNiveau, LTroisieme);
  // The class has neither pupils nor groups yet, so the history entry is the only thing to follow.
  EXPECT_EQ(E.Journal.Appels,
            std::vector<std::string>{"Historique.ModifierNumeroNiveau " + std::to_string(h) + " " +
                                     std::to_string(LTroisieme)});
  // Moving again: the orientation records of the class's pupils go.
  TypeRelationRessourceEleve LDans;
  // The pupil belongs to the class through this relation, from the first to the last day of the
  // year, so that any date looked at finds them there.
  LDans.GenreRessource = TypeGenreRessource::Classe;
  LDans.NumeroRessource = k;
  TypeEleve LEleve;
  E.Base->XiEleve()->ValeursParDefaut(LEleve);
  LEleve.Nom = u"ORIENTATION";
  LDans.NumeroEleve = E.Refs.Creer(E.Base->XiEleve(), LEleve);
  LDans.DateDebut = E.Base->ParametresAnnee()->GetPremiereDate();
  LDans.DateFin = E.Base->ParametresAnnee()->GetDerniereDate();
  E.Refs.Creer(E.Base->XiRelationRessourceEleve(), LDans);
  TypeOrientationEleve o;
  E.Base->XiOrientationEleve()->ValeursParDefaut(o);
  o.NumeroEleve = LDans.NumeroEleve;
  const uint32_t LOrientation = E.Refs.Creer(E.Base->XiOrientationEleve(), o);
  // A record tied to no pupil of the class, which must survive the change.
  o.NumeroEleve = 0;
  const uint32_t LAutreOrientation = E.Refs.Creer(E.Base->XiOrientationEleve(), o);
  // and their annual appreciations of the old level take the new one.
  TypeAppreciationAnnuelle ap;
  ap.NumeroEleve = LDans.NumeroEleve;
  ap.NumeroNiveau = LTroisieme;
  const uint32_t LAppreciation = E.Refs.Creer(E.Base->XiAppreciationAnnuelle(), ap);
  // Same pupil but another level: only appreciations of the level being left may move.
  ap.NumeroNiveau = E.Niveau(OCN_Pre_4EME);
  const uint32_t LAutreNiveau = E.Refs.Creer(E.Base->XiAppreciationAnnuelle(), ap);
  const uint32_t LSixieme = E.Niveau(OCN_Pre_6EME);
  S->ModifierNiveau(k, LSixieme, false);
  EXPECT_FALSE(E.Base->XiOrientationEleve()->ArticleExiste(LOrientation));
  EXPECT_TRUE(E.Base->XiOrientationEleve()->ArticleExiste(LAutreOrientation));
  EXPECT_EQ(E.Base->XiAppreciationAnnuelle()->Article(LAppreciation).NumeroNiveau, LSixieme);
  EXPECT_EQ(E.Base->XiAppreciationAnnuelle()->Article(LAutreNiveau).NumeroNiveau,
            E.Niveau(OCN_Pre_4EME));
  // Goes back to 3EME first, so that the next call with the same level has nothing to do; the
  // journal is cleared between the two.
  S->ModifierNiveau(k, LTroisieme, false);
  E.Journal.Appels.clear();
  // The same level: nothing to carry.
  S->ModifierNiveau(k, LTroisieme, false);
  EXPECT_TRUE(E.Journal.Appels.empty());
  EXPECT_EQ(Refus([&] { S->ModifierNiveau(k, LTroisieme + 500, false); }), "Article inexistant");
  // A class of 3EME publishes its exam results from the start of its last
  // grading period, which its kind gives.
  for (TypeGenreNotation g : {TypeGenreNotation::Trimestrielle, TypeGenreNotation::Semestrielle,
                              TypeGenreNotation::Annuelle}) {
    SCOPED_TRACE(int(g));
    S->ModifierGenreNotation(k, g);
    EXPECT_EQ(K(k).GenreNotation, g);
    EXPECT_EQ(double(K(k).DatePublierBrevet), double(Tc()->DateDebutDernierePeriodeNotation(K(k))));
  }
  // The groups of the class: those of the old level take the new one when
  // asked; all take the kind again when it changes.
  TypeGroupe g;
  // g1 has the class's current level and g2 none, so after the change with the groups only g1 may
  // follow. Both have the class as a component.
  E.Base->XiGroupe()->ValeursParDefaut(g);
  g.NomKIV = g.NomMALVERO = u"G1";
  g.NumeroNiveau = LTroisieme;
  const uint32_t g1 = E.Refs.Creer(E.Base->XiGroupe(), g);
  g.NomKIV = g.NomMALVERO = u"G2";
  g.NumeroNiveau = 0;
  const uint32_t g2 = E.Refs.Creer(E.Base->XiGroupe(), g);
  for (uint32_t x : {g1, g2}) {
    TypeRelationGroupeComposante c;
    c.NumeroGroupe = x;
    c.GenreComposante = TypeGenreRessource::Classe;
    c.NumeroComposante = k;
    E.Refs.Creer(E.Base->XiRelationGroupeComposante(), c);
  }
  const uint32_t LSeconde = E.Niveau(OCN_Pre_2ND);
  // The last argument asks for the groups to follow; it was false in the calls above.
  S->ModifierNiveau(k, LSeconde, true);
  EXPECT_EQ(E.Base->XiGroupe()->Article(g1).NumeroNiveau, LSeconde);
  EXPECT_EQ(E.Base->XiGroupe()->Article(g2).NumeroNiveau, 0u);
  // The loop above left the class on the annual kind, so this is a real change and reaches both
  // groups, whatever their level.
  S->ModifierGenreNotation(k, TypeGenreNotation::Semestrielle);
  for (uint32_t x : {g1, g2})
    EXPECT_EQ(E.Base->XiGroupe()->Article(x).GenreNotation, TypeGenreNotation::Semestrielle);
  // Another level keeps its date.
  const uint32_t LAutre = Creer(u"6C");
  // This class is not of 3EME, so a date entered by hand must not be recomputed when the kind
  // changes.
  S->ModifierDatePublierBrevet(LAutre, 12345);
  S->ModifierGenreNotation(LAutre, TypeGenreNotation::Semestrielle);
  EXPECT_EQ(double(K(LAutre).DatePublierBrevet), 12345.0);
}

TEST_F(Classes, UnTransfertRefuseNeDeplaceAucuneClasse) {
  TypeEtablissementBase e;
  E.Base->XiEtablissementBase()->ValeursParDefaut(e);
  // A second establishment is needed as destination, since the classes start in the main one.
  e.Rang = Et_Secondaire;
  const uint32_t LPrincipal = E.Base->XiEtablissementBase()->GetNumeroEtablissementPrincipal();
  const uint32_t LDest = E.Refs.Creer(E.Base->XiEtablissementBase(), e);
  const uint32_t a = Creer(u"5A"), b = Creer(u"5B");
  // No class can take establishment 0: the whole transfer is refused.
  EXPECT_EQ(Refus([&] {
              S->TransfererDEtablissementsVersEtablissement(0, std::vector<uint32_t>{LPrincipal});
            }),
            "Classe non transferée vers un autre établissement");
  // Both classes are checked because a transfer that stopped halfway would leave them in different
  // places.
  EXPECT_EQ(K(a).NumeroEtablissementBase, LPrincipal);
  EXPECT_EQ(K(b).NumeroEtablissementBase, LPrincipal);
  // Every class of the listed establishments goes, the empty class too.
  S->TransfererDEtablissementsVersEtablissement(LDest,
                                                std::vector<uint32_t>{LPrincipal, LPrincipal});
  EXPECT_EQ(K(a).NumeroEtablissementBase, LDest);
  EXPECT_EQ(K(b).NumeroEtablissementBase, LDest);
  EXPECT_EQ(K(Vide).NumeroEtablissementBase, LDest);
}

TEST_F(Classes, LaFiliereVaAuxElevesDeLaClasse) {
  // Only the first class gets a pupil; the second shows what happens without any.
  const uint32_t k = Creer(u"2A"), LVide2 = Creer(u"2B");
  TypeRelationRessourceEleve LDans;
  LDans.GenreRessource = TypeGenreRessource::Classe;
  LDans.NumeroRessource = k;
  TypeEleve LEleve;
  E.Base->XiEleve()->ValeursParDefaut(LEleve);
  LEleve.Nom = u"ORIENTATION";
  LDans.NumeroEleve = E.Refs.Creer(E.Base->XiEleve(), LEleve);
  LDans.DateDebut = E.Base->ParametresAnnee()->GetPremiereDate();
  LDans.DateFin = E.Base->ParametresAnnee()->GetDerniereDate();
  E.Refs.Creer(E.Base->XiRelationRessourceEleve(), LDans);
  TypeFiliere f;
  E.Base->XiFiliere()->ValeursParDefaut(f);
  const uint32_t LFiliere = E.Refs.Creer(E.Base->XiFiliere(), f);
  E.Journal.Appels.clear();
  // Both classes take the stream, whether or not they have pupils.
  S->ModifierFiliereTableau(std::vector<uint32_t>{k, LVide2}, LFiliere, OOT_AnnulerSiErreur);
  EXPECT_EQ(K(k).NumeroFiliere, LFiliere);
  EXPECT_EQ(K(LVide2).NumeroFiliere, LFiliere);
  // Only the class with pupils asks the pupils' service.
  EXPECT_EQ(E.Journal.Appels, std::vector<std::string>{"Eleve.ModifierNumeroFiliereTableau " +
                                                       std::to_string(LFiliere) + " " +
                                                       std::to_string(LDans.NumeroEleve)});
  EXPECT_EQ(Refus([&] { S->ModifierFiliere(k, LFiliere + 100); }), "Article inexistant");
}

TEST_F(Classes, LaDivisionNationaleDonneSonNomEtSonEffectif) {
  const uint32_t k = Creer(u"3A");
  TypeDivisionGEP d;
  E.Base->XiDivisionGEP()->ValeursParDefaut(d);
  d.Nom = u"3EME A";
  d.Effectif = 27;
  const uint32_t LDivision = E.Refs.Creer(E.Base->XiDivisionGEP(), d);
  // The last argument decides whether the division's name is copied, and false leaves it empty.
  // The head count is taken all the same, because the class still had 0: it becomes 27.
  S->ModifierDivisionGEP(k, LDivision, false);
  EXPECT_EQ(K(k).NumeroDivisionGEP, LDivision);
  EXPECT_EQ(K(k).NomDivisionGEP, u"");
  EXPECT_EQ(K(k).Effectif, 27u);
  // A head count of its own is never overwritten: with 25 already set, attaching the division
  // again brings its name but not its 27.
  S->ModifierEffectif(k, 25);
  S->ModifierDivisionGEP(k, LDivision, true);
  EXPECT_EQ(K(k).NomDivisionGEP, u"3EME A");
  EXPECT_EQ(K(k).Effectif, 25u);  // its own head count kept
  // Division 0 detaches the class, and the copied name goes with it.
  S->ModifierDivisionGEP(k, 0, true);
  EXPECT_EQ(K(k).NumeroDivisionGEP, 0u);
  EXPECT_EQ(K(k).NomDivisionGEP, u"");
  // Without groups, the groups service is not asked.
  EXPECT_TRUE(E.Journal.De("Groupe.").empty());
  EXPECT_EQ(Refus([&] { S->ModifierDivisionGEP(k, LDivision + 100, true); }), "Article inexistant");
}

TEST_F(Classes, UnNumeroReferenceDoitExister) {
  const uint32_t k = Creer(u"5A");
  EXPECT_EQ(Refus([&] { S->ModifierCalendrierPreferentiel(k, 777); }), "Article inexistant");
  // 0 is refused for the establishment, which a class must have, but accepted below for the
  // calendar, where it means none.
  EXPECT_EQ(Refus([&] { S->ModifierEtablissement(k, 0); }), "Article inexistant");
  S->ModifierCalendrierPreferentiel(k, 0);
  EXPECT_EQ(K(k).NumeroCalendrierPreferentiel, 0u);
}

// --- Remote callers.

TEST_F(Classes, DroitsEtIdentsALaDistance) {
  const uint32_t k = Creer(u"5A");
  // A remote caller names records by Ident and not by table number, so the calls use LIdent while
  // the checks read the table with k.
  const uint32_t LIdent = Tc()->GetIdent(k);
  const uint32_t LPrincipal = E.Base->XiEtablissementBase()->GetNumeroEtablissementPrincipal();
  const uint32_t LEtab = E.Base->XiEtablissementBase()->GetIdent(LPrincipal);
  {
    essai_structure::TAppelantDistant<IServiceClasse> c(E, DeclarationServiceClasse(),
                                                        TConnexion::Consultation);
    // Only a part of the message is looked for, and the unchanged head count confirms that the
    // refusal came before any write.
    const std::string LRefus = Refus([&] { c->ModifierEffectif(LIdent, 30); });
    EXPECT_NE(LRefus.find("refusé"), std::string::npos) << LRefus;
    EXPECT_EQ(K(k).Effectif, 0u);
  }
  {
    essai_structure::TAppelantDistant<IServiceClasse> c(E, DeclarationServiceClasse(),
                                                        TConnexion::Modification);
    c->ModifierEffectif(LIdent, 30);
    // The Ident was turned back into the number k on the way in.
    EXPECT_EQ(K(k).Effectif, 30u);
    // An Ident no class has: refused while decoding.
    EXPECT_EQ(Refus([&] { c->ModifierEffectif(LIdent + 999, 31); }), "Article inexistant");
    // A grading kind outside its enumeration: refused, nothing changes.
    const TypeGenreNotation LGenre = K(k).GenreNotation;
    // A cast lets the value 99 through the compiler, as a remote message could carry any number.
    EXPECT_NE(Refus([&] { c->ModifierGenreNotation(LIdent, static_cast<TypeGenreNotation>(99)); }),
              "(rien)");
    EXPECT_EQ(K(k).GenreNotation, LGenre);
    uint32_t LCree = 0;
    c->Creer(u"5B", false, LCree);
    // On the way out the number is translated too: the caller receives the Ident of the new class.
    EXPECT_EQ(LCree, Tc()->GetIdent(Tc()->ChercherClasseParNom(u"5B")));
    const std::string LTransfert = Refus([&] {
      // The right to modify classes is not enough for a transfer; the administrator below makes
      // the same call and gets through.
      c->TransfererDEtablissementsVersEtablissement(LEtab, std::vector<uint32_t>{LEtab});
    });
    EXPECT_NE(LTransfert.find("refusé"), std::string::npos) << LTransfert;
  }
  essai_structure::TAppelantDistant<IServiceClasse> c(E, DeclarationServiceClasse(),
                                                      TConnexion::Administrateur);
  // The establishment is both source and destination, so nothing moves; the test passes if the
  // call raises no error.
  c->TransfererDEtablissementsVersEtablissement(LEtab, std::vector<uint32_t>{LEtab});
}

// A level named twice in a remote deletion array: the first goes, the
// second fails and reaches the client by the Ident it bore.
TEST_F(Classes, UnNiveauNommeDeuxFoisRevientParSonIdent) {
  uint32_t n = 0;
  E.Service<IServiceNiveau>()->Creer(u"Passerelle", n);
  // Read before the deletion, because the level can no longer be asked for it afterwards.
  const uint32_t LIdent = E.Base->XiNiveau()->GetIdent(n);
  essai_structure::TAppelantDistant<IServiceNiveau> c(E, DeclarationServiceNiveau(),
                                                      TConnexion::Modification);
  IPtr<IResultat> LResultat =
      c->SupprimerTableau(std::vector<uint32_t>{LIdent, LIdent}, OOT_ContinuerSiErreurRetourSucces);
  auto LTableau = Supports<IResultatOperationTableau>(LResultat);
  ASSERT_TRUE(LTableau);
  EXPECT_EQ(LTableau->GetNbSucces(), 1);
  std::vector<uint32_t> LEnErreur;
  LTableau->GetNumerosEnErreur(LEnErreur);
  // When the second deletion fails the level is already gone, so its Ident must have been kept
  // from the decoding of the call in order to come back here.
  EXPECT_EQ(LEnErreur, std::vector<uint32_t>{LIdent});
  EXPECT_FALSE(E.Base->XiNiveau()->ArticleExiste(n));
}

}  // namespace essai_classe
}  // namespace tessaron
