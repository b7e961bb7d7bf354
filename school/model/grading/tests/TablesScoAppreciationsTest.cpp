// The appraisal tables over a small base whose pupils, classes, periods,
// levels, subject groups and teachers are stand-ins and whose grading
// services are the real table: unique keys, required references, look-ups
// and the text of an appraisal with its related services.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "database/BaseXi.h"
#include "essais/RefusEssai.h"
#include "school/model/grading/TablesScoBulletins.h"
#include "school/model/structure/tests/BaseScoEssai.h"

namespace tessaron {
namespace tables_appreciations_test {
namespace {

using base_sco_essai::TXiEssaiSco;
using base_sco_essai::TypeEssaiSco;
using essai::Refus;

// Twelve tables reached through plain member pointers, which are null until CreerTables has run.
// The fixture below reads them as soon as CreerNonCompte returns the base, so they must be filled
// by then.
class TBaseAppreciationsEssai : public TBaseXi {
 public:
  TS_CLASSE(TBaseAppreciationsEssai, TBaseXi)
  TBaseAppreciationsEssai() : TBaseXi(0) {}

  // The order of creation follows the references: a constructor takes the pointers of the tables
  // it refers to by value, so a table built too early would be handed a null pointer for good.
  // Services needs Classes, the two appraisal tables need Services, and Generiques needs Familles.
  void CreerTables() override {
    // The loop runs over the addresses of the members, not their values, so that each assignment
    // fills the member itself.
    for (TXiEssaiSco** t : {&Eleves, &Classes, &Periodes, &Niveaux, &MetaMatieres, &Professeurs})
      *t = CreerNonCompte<TXiEssaiSco>(std::vector<UString>{u"Nom"});
    // Just the class table is handed over. That is why the tests can give a service the subject 1
    // or 11 without any subject record.
    Services =
        CreerNonCompte<TXiService>(nullptr, Classes, nullptr, nullptr, nullptr, nullptr, nullptr);
    Appreciations = CreerNonCompte<TXiAppreciation>(Classes, Eleves, Periodes, Services);
    Annuelles = CreerNonCompte<TXiAppreciationAnnuelle>(Eleves, MetaMatieres, Niveaux, Services);
    Familles = CreerNonCompte<TXiFamilleGenerique>(Professeurs);
    Generiques = CreerNonCompte<TXiAppreciationGenerique>(Familles, Professeurs);
    Avis = CreerNonCompte<TXiAvisChefDEtablissement>();
    // Tables are added in the order of their creation, the referred ones before those that refer
    // to them.
    for (TXiClientServeur_* t : std::initializer_list<TXiClientServeur_*>{
             Eleves, Classes, Periodes, Niveaux, MetaMatieres, Professeurs, Services, Appreciations,
             Annuelles, Familles, Generiques, Avis})
      AjouterTable(t);
  }

  TXiEssaiSco *Eleves = nullptr, *Classes = nullptr, *Periodes = nullptr, *Niveaux = nullptr,
              *MetaMatieres = nullptr, *Professeurs = nullptr;
  TXiService* Services = nullptr;
  TXiAppreciation* Appreciations = nullptr;
  TXiAppreciationAnnuelle* Annuelles = nullptr;
  TXiFamilleGenerique* Familles = nullptr;
  TXiAppreciationGenerique* Generiques = nullptr;
  TXiAvisChefDEtablissement* Avis = nullptr;

 protected:
  // The protected destructor keeps a test from deleting the base or putting it on the stack; the
  // fixture ends it through Detruire.
  ~TBaseAppreciationsEssai() override = default;
};

// GoogleTest builds a new fixture for each test, so each starts from its own base holding one
// pupil, one class, one period, one level and one teacher, and no service or appraisal yet.
class Appreciations : public ::testing::Test {
 protected:
  // The body runs after the "= 0" initialisers of the fields, so the numbers stored here are kept.
  Appreciations() : B(CreerNonCompte<TBaseAppreciationsEssai>()) {
    Eleve = Essai(B->Eleves, u"Lina");
    Classe = Essai(B->Classes, u"3A");
    Periode = Essai(B->Periodes, u"Trimestre 1");
    Niveau = Essai(B->Niveaux, u"3ème");
    Professeur = Essai(B->Professeurs, u"MARTIN");
  }
  ~Appreciations() override { B->Detruire(); }

  static uint32_t Essai(TXiEssaiSco* ATable, const char16_t* ANom) {
    TypeEssaiSco e;
    e.Nom = ANom;
    return ATable->CreerArticle(e);
  }
  // The record is taken by value: a test can alter its own copy afterwards and create a variant
  // from it, as the annual and family tests do.
  template <class TTable, class TRecord>
  static uint32_t Creer(TTable* ATable, TRecord ARecord) {
    return ATable->CreerArticle(ARecord);
  }
  // A subject service of the class (its own father), or a sub-service of
  // APere.
  uint32_t Service(uint32_t AMatiere, uint32_t APere = 0, bool ACoEnseignement = false) {
    TypeService s;
    B->Services->ValeursParDefaut(s);
    s.NumeroClasse = Classe;
    s.NumeroMatiere = AMatiere;
    s.EstEnCoEnseignement = ACoEnseignement;
    // A sub-service is tied to its father by the father's Ident, not by the record number that
    // APere carries.
    if (APere) {
      s.GenreService = GS_SousMatiere;
      s.IdentServicePere = B->Services->Article(APere).Ident;
    }
    const uint32_t n = Creer(B->Services, s);
    // A service without a father must name itself, but its Ident is read from the stored record.
    // Hence two steps: create, then read back, copy Ident into IdentServicePere and modify.
    if (!APere) {
      s = B->Services->Article(n);
      s.IdentServicePere = s.Ident;
      B->Services->Modifier(n, s);
    }
    return n;
  }
  // Builds the record without storing it, so that a test can spoil one field before trying to
  // create it.
  TypeAppreciation Appreciation(uint32_t AService, uint32_t ARang, const char16_t* ATexte) const {
    TypeAppreciation a;
    a.NumeroEleve = Eleve;
    a.NumeroClasse = Classe;
    a.NumeroService = AService;
    a.NumeroPeriodeNotation = Periode;
    a.Rang = ARang;
    a.Intitule = ATexte;
    return a;
  }

  TBaseAppreciationsEssai* B;
  uint32_t Eleve = 0, Classe = 0, Periode = 0, Niveau = 0, Professeur = 0;
};

// The key is pupil, class, service, period and rank together. Refus gives "(rien)" when the action
// went through, so EXPECT_NE against it means that the creation was refused.
TEST_F(Appreciations, UneParCleEntiereLaClasseRequise) {
  const uint32_t s = Service(1);
  const uint32_t a = Creer(B->Appreciations, Appreciation(s, 1, u"Bien"));
  const uint32_t b = Creer(B->Appreciations, Appreciation(s, 2, u"Progrès"));
  EXPECT_EQ(B->Appreciations->ChercherAppreciation(Eleve, Classe, s, Periode, 2), b);
  // No record has rank 3 yet; a look-up that finds nothing gives 0.
  EXPECT_EQ(B->Appreciations->ChercherAppreciation(Eleve, Classe, s, Periode, 3), 0u);
  EXPECT_NE(Refus([&] { Creer(B->Appreciations, Appreciation(s, 1, u"Autre")); }), "(rien)");
  // Rank 3 is still free, so the refusal comes from the missing class and not from a duplicate.
  TypeAppreciation x = Appreciation(s, 3, u"Sans classe");
  x.NumeroClasse = 0;
  EXPECT_NE(Refus([&] { Creer(B->Appreciations, x); }), "(rien)");
  // A pupil, a service and a period may be 0.
  x = Appreciation(0, 3, u"Classe seule");
  x.NumeroEleve = x.NumeroPeriodeNotation = 0;
  EXPECT_EQ(Refus([&] { Creer(B->Appreciations, x); }), "(rien)");
  x = Appreciation(s, 4, u"Service absent");
  // Zero means no service and is accepted above, but a number other than zero must lead to an
  // existing record.
  x.NumeroService = s + 99;
  EXPECT_NE(Refus([&] { Creer(B->Appreciations, x); }), "(rien)");

  EXPECT_EQ(B->Appreciations->AppreciationsDeLEleveEtService(Eleve, s),
            (std::vector<uint32_t>{a, b}));
  EXPECT_EQ(B->Appreciations->AppreciationsDeService(s), (std::vector<uint32_t>{a, b}));
  // Three records: a, b and the one with the class alone. That last one has pupil, service and
  // period 0, so it is missing from the lists by service, period and pupil.
  EXPECT_EQ(B->Appreciations->AppreciationsDeClasse(Classe).size(), 3u);
  EXPECT_EQ(B->Appreciations->AppreciationsDePeriode(Periode), (std::vector<uint32_t>{a, b}));
  EXPECT_EQ(B->Appreciations->AppreciationsDeLEleve(Eleve), (std::vector<uint32_t>{a, b}));
  // A second service in the same period, with the rank of a, shows that the combined look-up
  // filters on both values.
  const uint32_t t = Service(2);
  Creer(B->Appreciations, Appreciation(t, 1, u"Ailleurs"));
  EXPECT_TRUE(B->Appreciations->AppreciationsDePeriodeEtService(Periode, s).IsEqual({a, b}));
  EXPECT_TRUE(B->Appreciations->AppreciationsDePeriodeEtService(Periode + 1, s).Count() == 0);
}

// The own text, then each related service's after a blank: an empty own
// text gives a leading blank; co-teaching adds them to a text of its own.
TEST_F(Appreciations, TexteAvecLesServicesApparentes) {
  const uint32_t s = Service(1);
  const uint32_t a = Service(11, s), b = Service(12, s);
  Creer(B->Appreciations, Appreciation(a, 1, u"A"));
  Creer(B->Appreciations, Appreciation(b, 1, u"B"));
  TXiAppreciation* t = B->Appreciations;
  // The own text is empty, so the result is "" + " A" + " B".
  EXPECT_EQ(t->TexteAppreciation(s, Eleve, 1, Classe, Periode, true), u" A B");
  EXPECT_EQ(t->TexteAppreciation(s, Eleve, 1, Classe, Periode, false), u"");
  // A sub-service gives its own text alone, without that of its sister b or its father.
  EXPECT_EQ(t->TexteAppreciation(a, Eleve, 1, Classe, Periode, true), u"A");
  // Once the father has a text of its own and is not in co-teaching, the sub-services' texts are
  // no longer added, even with the flag set.
  Creer(B->Appreciations, Appreciation(s, 1, u"S"));
  EXPECT_EQ(t->TexteAppreciation(s, Eleve, 1, Classe, Periode, true), u"S");

  const uint32_t c = Service(2, 0, true);
  const uint32_t d = Service(21, c);
  Creer(B->Appreciations, Appreciation(c, 1, u"C"));
  Creer(B->Appreciations, Appreciation(d, 1, u"D"));
  EXPECT_EQ(t->TexteAppreciation(c, Eleve, 1, Classe, Periode, true), u"C D");
  // An unknown service gives an empty text instead of an error.
  EXPECT_EQ(t->TexteAppreciation(c + 99, Eleve, 1, Classe, Periode, true), u"");
}

TEST_F(Appreciations, AnnuellesUneParCleLEleveEtLeNiveauRequis) {
  const uint32_t s = Service(1);
  TypeAppreciationAnnuelle r;
  r.NumeroEleve = Eleve;
  r.NumeroNiveau = Niveau;
  r.NumeroService = s;
  r.Libelle = u"Année";
  const uint32_t a = Creer(B->Annuelles, r);
  EXPECT_EQ(B->Annuelles->ChercherAppreciationAnnuelle(Eleve, Niveau, 0, s), a);
  EXPECT_NE(Refus([&] { Creer(B->Annuelles, r); }), "(rien)");
  // Each required field is set to 0 in turn through a pointer to member. The same record with both
  // fields filled is accepted just after the loop, so the refusals are due to the zeroed field.
  for (uint32_t TypeAppreciationAnnuelle::*f :
       {&TypeAppreciationAnnuelle::NumeroEleve, &TypeAppreciationAnnuelle::NumeroNiveau}) {
    TypeAppreciationAnnuelle x = r;
    x.NumeroService = 0;
    x.*f = 0;
    EXPECT_NE(Refus([&] { Creer(B->Annuelles, x); }), "(rien)");
  }
  TypeAppreciationAnnuelle x = r;
  x.NumeroService = 0;
  const uint32_t b = Creer(B->Annuelles, x);
  // The record without a service comes first although it was created last: the list does not
  // follow creation order.
  EXPECT_EQ(B->Annuelles->AppreciationsAnnuellesDeLEleve(Eleve), (std::vector<uint32_t>{b, a}));
  EXPECT_EQ(B->Annuelles->AppreciationsAnnuellesDeLEleveEtService(Eleve, s),
            (std::vector<uint32_t>{a}));
  EXPECT_EQ(B->Annuelles->AppreciationsAnnuellesDeNiveau(Niveau).size(), 2u);
  EXPECT_EQ(B->Annuelles->AppreciationsAnnuellesDeService(s), (std::vector<uint32_t>{a}));
  // The subject group was left unset in both records, and a look-up for 0 finds them like any
  // other value.
  EXPECT_EQ(B->Annuelles->AppreciationsAnnuellesDeMetaMatiere(0).size(), 2u);
  EXPECT_EQ(B->Annuelles->LibelleAppreciationAnnuelle(a), u"Année");
  EXPECT_EQ(B->Annuelles->LibelleAppreciationAnnuelle(a + 99), u"");
}

TEST_F(Appreciations, FamillesPartageesOuParProfesseur) {
  using enum TypeGenreFamilleGenerique;
  TypeFamilleGenerique f;
  f.Genre = Conseil;
  f.Libelle = u"Travail";
  const uint32_t LPartagee = Creer(B->Familles, f);
  // The same kind and label can exist once shared, with teacher 0, and once for a teacher;
  // repeating either is refused.
  TypeFamilleGenerique p = f;
  p.NumeroProfesseur = Professeur;
  const uint32_t LPropre = Creer(B->Familles, p);
  EXPECT_NE(Refus([&] { Creer(B->Familles, f); }), "(rien)");
  EXPECT_NE(Refus([&] { Creer(B->Familles, p); }), "(rien)");
  // The kind belongs to the key: the shared label is accepted again under another kind.
  TypeFamilleGenerique g = f;
  g.Genre = Avis;
  EXPECT_EQ(Refus([&] { Creer(B->Familles, g); }), "(rien)");
  // The shared family is not among the teacher's own.
  EXPECT_EQ(B->Familles->FamillesDuProfesseur(Professeur), (std::vector<uint32_t>{LPropre}));

  TypeAppreciationGenerique t;
  t.NumeroFamilleGenerique = LPartagee;
  t.Libelle = u"Bon travail";
  const uint32_t a = Creer(B->Generiques, t);
  EXPECT_NE(Refus([&] { Creer(B->Generiques, t); }), "(rien)");
  // Generic appraisals follow the same rule inside a family, one shared and one per teacher for a
  // text, but the family itself may not be 0.
  TypeAppreciationGenerique x = t;
  x.NumeroProfesseur = Professeur;
  const uint32_t b = Creer(B->Generiques, x);
  x.NumeroFamilleGenerique = 0;
  EXPECT_NE(Refus([&] { Creer(B->Generiques, x); }), "(rien)");
  EXPECT_EQ(B->Generiques->AppreciationsDeFamille(LPartagee), (std::vector<uint32_t>{a, b}));
  EXPECT_EQ(B->Generiques->AppreciationsDuProfesseur(Professeur), (std::vector<uint32_t>{b}));
}

TEST_F(Appreciations, AvisUniquesParTexteEtParOriginePredefinie) {
  const auto Avis = [&](TypeOrigineCreationAvisChefDEtablissement o, const char16_t* l) {
    TypeAvisChefDEtablissement a;
    a.OrigineCreation = o;
    a.Libelle = l;
    a.Ordre = 1;
    a.Actif = true;
    return a;
  };
  const uint32_t f = Creer(B->Avis, Avis(OCACDE_Favorable, u"Favorable"));
  // The first refusal comes from the origin, already taken under another text; the second from the
  // text, already taken under another origin.
  EXPECT_NE(Refus([&] { Creer(B->Avis, Avis(OCACDE_Favorable, u"Très bien")); }), "(rien)");
  EXPECT_NE(Refus([&] { Creer(B->Avis, Avis(OCACDE_NonRempli, u"Favorable")); }), "(rien)");
  // Users' opinions stand outside the index of origins.
  const uint32_t u = Creer(B->Avis, Avis(OCACDE_NonRempli, u"Mitigé"));
  EXPECT_EQ(Refus([&] { Creer(B->Avis, Avis(OCACDE_NonRempli, u"Réservé")); }), "(rien)");
  EXPECT_EQ(B->Avis->GetNumeroStd(OCACDE_Favorable), f);
  EXPECT_EQ(B->Avis->GetNumeroStd(OCACDE_Defavorable), 0u);
  EXPECT_EQ(B->Avis->ChercherParLibelle(u"Mitigé"), u);
  B->Avis->ProtegerAvis(u);
  // Protecting an unknown number must pass without an exception.
  B->Avis->ProtegerAvis(u + 99);
  EXPECT_FALSE(B->Avis->PeutSupprimer(u));
  EXPECT_FALSE(B->Avis->PeutModifier(u));
  // Protection is set record by record: the predefined opinion, which was not protected, can still
  // be deleted.
  EXPECT_TRUE(B->Avis->PeutSupprimer(f));
}

}  // namespace
}  // namespace tables_appreciations_test
}  // namespace tessaron
