// The teachers' and staff's verifiers over the doubles of
// AuthentifiantsEssai.h.
#include <gtest/gtest.h>

#include <set>
#include <string_view>

#include "school/interfaces/people/ServiceSco_Personnel.h"
#include "school/interfaces/structure/ServiceSco_RelationProfesseurProfesseurGEP.h"
#include "school/model/people/TableSco_Personnel.h"
#include "school/model/structure/TableSco_EtablissementBase.h"
#include "school/model/structure/TableSco_ProfesseurGEP.h"
#include "school/model/structure/TableSco_RelationProfesseurProfesseurGEP.h"
#include "school/model/timetable/TableSco_MotifAbsenceRessource.h"
#include "school/patchers/ListePatcheursNetBaseNebrixRegles.h"
#include "school/verification/VerificateurBaseSco.h"
#include "school/verification/tests/AuthentifiantsEssai.h"

namespace tessaron::essai_personnes {
namespace {

// Checks the teachers' and staff's verifiers by planting a fault, running a pass or one rule, and
// comparing the report, the base and the journal of service calls. The doubles at the top note a
// call and then carry it out directly on the tables, so a test can check both the request and its
// effect. The fixture registers them in its constructor, before any pass, and adds two staff
// members to the inherited base. The last two tests are wider: one runs the patch list's rules for
// a set of verifiers, the other a whole-base pass that must leave everything as it was.
constexpr const char16_t* KVerificateurProfesseurs = u"TVerificateurProfesseur";

// Stands in for the correspondence service and deletes the records for real, because the test
// looks for them in the base afterwards.
class TCorrespondancesEssai : public TDouble,
                              public TNonApplicable_IServiceRelationProfesseurProfesseurGEP {
 public:
  TS_CLASSE(TCorrespondancesEssai, TDouble)
  TS_INTERFACES(IServiceRelationProfesseurProfesseurGEP)
  using TDouble::TDouble;
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> t,
                                   const TypeOptionOperationTableau&) override {
    // The whole table makes one entry, with the numbers in the order received, so a deletion of
    // records 4 and 7 reads "Correspondance.SupprimerTableau 4 7". Two separate calls would show
    // as two entries.
    std::string s = "Correspondance.SupprimerTableau";
    for (uint32_t n : t) s += " " + N(n);
    J->Noter(s);
    for (uint32_t n : t) B->XiRelationProfesseurProfesseurGEP()->DoSupprimer(n);
    return nullptr;
  }
};

class TPersonnelsEssai : public TDouble, public TNonApplicable_IServicePersonnel {
 public:
  TS_CLASSE(TPersonnelsEssai, TDouble)
  TS_INTERFACES(IServicePersonnel)
  using TDouble::TDouble;
  // The kind of login is noted as its integer value, which is why the tests build their expected
  // text with the same cast. The call is noted before the new login is made.
  void AffecterAuthentifiantInitialDeGenre(uint32_t n, const TypeGenreAuthentifiant& g) override {
    J->Noter("Personnel.Authentifiant " + N(n) + " " + std::to_string(int(g)));
    Frais<TXiPersonnel, TypePersonnel>(B, B->XiPersonnel(), n, g, GConnex_PersonnelProfs);
  }
};

// Personnels keeps the numbers of the staff created here in order, Dubois at 0 and Moreau at 1,
// and tests pick them by index.
class VerificationProfesseurs : public TAuthentifiantsVerifiesEssai {
 protected:
  VerificationProfesseurs() {
    Inscrire<IServiceRelationProfesseurProfesseurGEP, TCorrespondancesEssai>();
    Inscrire<IServicePersonnel, TPersonnelsEssai>();
    for (const char16_t* n : {u"Dubois", u"Moreau"}) {
      TypePersonnel p;
      B()->XiPersonnel()->ValeursParDefaut(p);
      p.Nom = n;
      // Both login references point to existing records, so a staff member has a broken one only
      // when a test deletes a login.
      p.NumeroAuthentifiant = LoginFrais(B(), GAut_Nebrix, GConnex_PersonnelProfs);
      p.NumeroAuthentifiantENT = LoginFrais(B(), GAut_ENT, GConnex_PersonnelProfs);
      Personnels.push_back(Refs.Creer(B()->XiPersonnel(), p));
    }
  }
  // Returns the number of a new national teacher. The establishment is what the duplicate rule
  // compares; the individual number merely tells the records apart.
  uint32_t ProfesseurGEP(uint32_t AEtablissement, const char16_t* AIndividu) {
    TypeProfesseurGEP g;
    B()->XiProfesseurGEP()->ValeursParDefaut(g);
    g.NumeroEtablissementBase = AEtablissement;
    g.NumeroIndividu = AIndividu;
    return Refs.Creer(B()->XiProfesseurGEP(), g);
  }
  // Links teacher p to national teacher g and returns the link's number. Creation order matters to
  // callers, since the first link is the one expected to stay.
  uint32_t Correspondance(uint32_t p, uint32_t g) {
    TypeRelationProfesseurProfesseurGEP r;
    B()->XiRelationProfesseurProfesseurGEP()->ValeursParDefaut(r);
    r.NumeroProfesseur = p;
    r.NumeroProfesseurGEP = g;
    return Refs.Creer(B()->XiRelationProfesseurProfesseurGEP(), r);
  }
  std::vector<uint32_t> Personnels;
};

// Two national teachers of one establishment: the first correspondence
// stays; another establishment's is untouched.
TEST_F(VerificationProfesseurs, CorrespondancesEnDoubleReduitesALaPremiere) {
  const uint32_t p = Professeurs[0];
  const uint32_t LEtab = B()->XiEtablissementBase()->GetNumerosArticles().at(0);
  // I1 and I2 share an establishment, so a and b are duplicates of each other; I3 below belongs to
  // another one, so c is the sole link there.
  const uint32_t a = Correspondance(p, ProfesseurGEP(LEtab, u"I1"));
  const uint32_t b = Correspondance(p, ProfesseurGEP(LEtab, u"I2"));
  TypeEtablissementBase e;
  B()->XiEtablissementBase()->ValeursParDefaut(e);
  e.Rang = Et_Secondaire;
  const uint32_t LAutreEtab = Refs.Creer(B()->XiEtablissementBase(), e);
  const uint32_t c = Correspondance(p, ProfesseurGEP(LAutreEtab, u"I3"));
  // Running this rule by itself keeps the other rules' findings and corrections out of the result.
  const UString t = Seule(KVerificateurProfesseurs, u"VerifierDoublonsCorrespondanceProfesseurs");
  EXPECT_TRUE(Contient(t,
                       u"est en correspondance avec plusieurs professeurs STS pour un même "
                       u"établissement"))
      << VersUtf8(t);
  EXPECT_TRUE(Contient(t, u"Suppression des correspondances superflues du professeur " + U(Nu(p))));
  TXiRelationProfesseurProfesseurGEP* r = B()->XiRelationProfesseurProfesseurGEP();
  EXPECT_TRUE(r->ArticleExiste(a));
  EXPECT_FALSE(r->ArticleExiste(b));
  EXPECT_TRUE(r->ArticleExiste(c));
  // Just b is sent for deletion, in one call: neither a, the first, nor c, from the other
  // establishment.
  EXPECT_EQ(Journal.De("Correspondance."),
            std::vector<std::string>{"Correspondance.SupprimerTableau " + Nu(b)});
}

// "Dupont " trimmed, or suffixed when the trimmed name is taken; the
// second attempt deletes the teacher with every blocking kind forced.
TEST_F(VerificationProfesseurs, NomAvecEspacesRogneOuSuffixe) {
  struct TCas {
    const char* Nom;
    bool Jumeau;
    const char16_t* Faute;
    const char* Apres;
  };
  const TCas LCas[] = {{"libre", false, u"contient des espaces", "Dupont|Jean"},
                       {"jumeau", true, u"existe déjà sans espace", "Dupont_1|Jean_1"}};
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    std::vector<uint32_t> LCrees;
    // Creates a teacher with a login of each of three kinds and records the number in LCrees, so
    // the cleanup at the end of the case covers the twin as well as the faulty teacher.
    auto LProf = [&](const char16_t* ANom) {
      TypeProfesseur p;
      B()->XiProfesseur()->ValeursParDefaut(p);
      p.Nom = ANom;
      p.Prenom = u"Jean";
      p.NumeroAuthentifiant = LoginFrais(B(), GAut_Nebrix, GConnex_PersonnelProfs);
      p.NumeroAuthentifiantENT = LoginFrais(B(), GAut_ENT, GConnex_PersonnelProfs);
      p.NumeroAuthentifiantTulvanex = LoginFrais(B(), GAut_Tulvanex, GConnex_PersonnelProfs);
      LCrees.push_back(Refs.Creer(B()->XiProfesseur(), p));
      return LCrees.back();
    };
    // The twin has to come first: its presence is what turns a plain trim into the _1 suffix on
    // both names.
    if (c.Jumeau) LProf(u"Dupont");
    const uint32_t p = LProf(u"Dupont ");
    // Drops the entries of the previous case, which would otherwise break the exact comparison
    // below.
    Journal.Appels.clear();
    const UString t = Passe(KVerificateurProfesseurs);
    EXPECT_TRUE(Contient(t, c.Faute)) << VersUtf8(t);
    // The filter covers renamings alone, and exactly one is expected: the first attempt must be
    // enough.
    EXPECT_EQ(Journal.De("Professeur.ModifierSurModele"),
              std::vector<std::string>{"Professeur.ModifierSurModele " + Nu(p) + " " + c.Apres});
    for (uint32_t k : LCrees) B()->XiProfesseur()->DoSupprimer(k);
  }
}

// A service that accepts the renaming but keeps the blanks.
class TProfesseursSourdsEssai : public TProfesseursEssai {
 public:
  TS_CLASSE(TProfesseursSourdsEssai, TProfesseursEssai)
  using TProfesseursEssai::TProfesseursEssai;
  // The name stays as it was in the base, and the entry carries just the number, without the names
  // the ordinary double adds.
  void ModifierSurModele(uint32_t n, TypeProfesseur&, bool) override {
    J->Noter("Professeur.ModifierSurModele " + N(n));
  }
};

// The fault still there at the second attempt: the teacher goes, every
// blocking kind forced (the seven flags, 127).
TEST_F(VerificationProfesseurs, NomToujoursFautifSupprimeToutForce) {
  // Must precede the pass, otherwise the ordinary double would rename the teacher and the second
  // attempt would not happen.
  Substituer<IServiceProfesseur, TProfesseursSourdsEssai>();
  const uint32_t p = Professeurs[3];
  TypeProfesseur x = B()->XiProfesseur()->Article(p);
  x.Nom = u"Leroy ";
  // Written through the table, so the trailing blank is stored without passing by the service.
  B()->XiProfesseur()->Modifier(p, x);
  const UString t = Passe(KVerificateurProfesseurs);
  EXPECT_TRUE(Contient(t, u"Suppression du Professeur numéro " + U(Nu(p)))) << VersUtf8(t);
  // 127 is 64+32+16+8+4+2+1, all seven flags set; dropping any one of them would give a smaller
  // number and fail here.
  EXPECT_EQ(Journal.De("Professeur.Supprimer"),
            std::vector<std::string>{"Professeur.Supprimer " + Nu(p) + " 127"});
  EXPECT_FALSE(B()->XiProfesseur()->ArticleExiste(p));
}

// A motive with a class status and no group status: the parts and groups
// take the class's.
TEST_F(VerificationProfesseurs, StatutDeMotifCompleteDepuisLaClasse) {
  TypeMotifAbsenceRessource m;
  B()->XiMotifAbsenceRessource()->ValeursParDefaut(m);
  m.Libelle = u"Stage";
  // The class status is the source value; the two below are set to none explicitly so that both
  // have to be filled in.
  m.StatutMotif[TypeGenreRessource::Classe] = Administratif;
  m.StatutMotif[TypeGenreRessource::Groupe] = SMAucun;
  m.StatutMotif[TypeGenreRessource::PartieDivision] = SMAucun;
  const uint32_t n = Refs.Creer(B()->XiMotifAbsenceRessource(), m);
  const UString t = Passe(u"TVerificateurMotifAbsenceRessource");
  EXPECT_TRUE(Contient(t, u"StatutMotif de partie ou de groupe manquant")) << VersUtf8(t);
  // Read again from the base, since m still holds the values from before the pass.
  const TypeMotifAbsenceRessource x = B()->XiMotifAbsenceRessource()->Article(n);
  EXPECT_EQ(x.StatutMotif[TypeGenreRessource::Groupe], Administratif);
  EXPECT_EQ(x.StatutMotif[TypeGenreRessource::PartieDivision], Administratif);
}

// A staff member's lost workspace login: a fresh one through its service.
TEST_F(VerificationProfesseurs, LoginDePersonnelCasseRemplace) {
  const uint32_t s = Personnels[1];
  TypePersonnel p = B()->XiPersonnel()->Article(s);
  // The staff record is left alone, so it keeps the number of a login that no longer exists.
  B()->XiAuthentifiant()->DoSupprimer(p.NumeroAuthentifiantENT);
  const UString t = PasseReferences(u"TVerificateurPersonnel");
  EXPECT_TRUE(Contient(t, u"Modification article effectuée")) << VersUtf8(t);
  EXPECT_EQ(Journal.De("Personnel."),
            std::vector<std::string>{"Personnel.Authentifiant " + Nu(s) + " " +
                                     std::to_string(int(GAut_ENT))});
  // The record is read afresh: p still carries the deleted number, and the new one must point to
  // an existing login.
  EXPECT_TRUE(
      B()->XiAuthentifiant()->ArticleExiste(B()->XiPersonnel()->Article(s).NumeroAuthentifiantENT));
}

}  // namespace
}  // namespace tessaron::essai_personnes

namespace tessaron::essai_personnes {
namespace {

// The patch list's rows of the people's verifiers find their run and run
// quietly on the fixture base.
TEST_F(VerificationProfesseurs, LignesDesPatcheursTrouventLeurRegle) {
  const std::set<std::u16string_view> LClasses{u"TVerificateurRelationRessourceEleve",
                                               u"TVerificateurEleve",
                                               u"TVerificateurAuthentifiant",
                                               u"TVerificateurResponsable",
                                               u"TVerificateurProfesseur",
                                               u"TVerificateurMotifAbsenceRessource"};
  int LLignes = 0;
  for (const TypeReglesPatcheur& l : ReglesDesPatcheursNebrix()) {
    // Rows of other verifiers are skipped, so they are neither run nor counted.
    if (!LClasses.contains(l.Classe1)) continue;
    ++LLignes;
    SCOPED_TRACE(VersUtf8(l.Regle1));
    const TypeExecutionRegleVerification x =
        TRegistreReglesVerification::Trouver(l.Classe1, l.Regle1);
    // A rule name that is not registered stops the test here, before the call through an empty
    // entry.
    ASSERT_TRUE(bool(x));
    IPtr<IErreur> LRapport;
    x(B(), LRapport);
    // The fixture base has no fault planted by this test, so a rule that writes any text at all
    // fails.
    EXPECT_EQ(TexteCompletErreur(LRapport), u"");
  }
  // Guards the loop itself: if the filter matched no row, none of the checks above would run and
  // the test would pass for nothing. More rows than 9 are accepted.
  EXPECT_GE(LLignes, 9);
}

// A whole-base check-only pass (byte 12) over a base with faults of each
// of these verifiers creates no login and changes no record.
TEST_F(VerificationProfesseurs, PasseDeLaBaseSansCorrectionNeChangeRien) {
  // One login held by both a pupil and a teacher gives the over-referenced fault; the login "seul"
  // below, which nobody holds, gives the unreferenced one.
  const uint32_t a = Login(u"abc");
  EleveTient(Eleves[0], a);
  ProfesseurTient(Professeurs[0], a);
  Login(u"seul");
  Membre(Eleves[1], Classes[1], J(12, 15), J(6, 30));
  Membre(Eleves[2], ClasseBidon, J(9, 1), J(9, 2));
  TypeEleve e = B()->XiEleve()->Article(Eleves[3]);
  e.Nom = u"Nom3 ";
  B()->XiEleve()->Modifier(Eleves[3], e);
  TypeProfesseur p = B()->XiProfesseur()->Article(Professeurs[1]);
  p.Nom = u" Bernard";
  B()->XiProfesseur()->Modifier(Professeurs[1], p);
  // Deleting the login while the guardian still refers to it leaves a dangling reference, for the
  // reference section of the report.
  B()->XiAuthentifiant()->DoSupprimer(
      B()->XiResponsable()->Article(Responsables[0]).NumeroAuthentifiant);
  // The snapshot follows the last planted fault, so any later difference comes from the pass.
  const auto LAvant = Etat();
  // The false argument makes this a check-only run, as it does for Passe.
  IPtr<IVerifiable> v = Nouveau<TVerificateurBaseSco>(B(), false);
  IPtr<IErreur> LRapport;
  v->Verifier(CreerOptionsVerification(COptVerifExplicite | COptVerifManuelle), LRapport);
  const UString t = TexteCompletErreur(LRapport);
  // The pass must find the faults of the different verifiers; without this, the unchanged state
  // below could simply mean that nothing was examined.
  for (const char16_t* LFaute :
       {u"trop référencé", u"pas référencé", u"plusieurs classes", u"classe bidon",
        u"Le nom ou prénom de l'élève", u"Le nom ou prénom du professeur",
        u"DETECTION DE PROBLEMES DE REFERENCEMENTS"})
    EXPECT_TRUE(Contient(t, LFaute)) << VersUtf8(LFaute);
  EXPECT_EQ(Etat(), LAvant);
  // No service double may have been called, and since nothing clears the journal here, that
  // includes the setup above.
  EXPECT_EQ(Journal.Appels, std::vector<std::string>{});
}

}  // namespace
}  // namespace tessaron::essai_personnes
