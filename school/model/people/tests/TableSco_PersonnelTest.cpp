// The staff, their functions, rights profiles and the copies of users: the
// unique and partial indexes, the lookups, the defaults of a new row, the
// protected rows and the designated numbers through Vider and rollbacks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/BaseXi.h"
#include "database/InfosChamps.h"
#include "database/XiObj.h"
#include "school/model/people/TableSco_AutorisationPersonnel.h"
#include "school/model/people/TableSco_Coordonnees.h"
#include "school/model/people/TableSco_FonctionPersonnel.h"
#include "school/model/people/TableSco_Personnel.h"
#include "school/model/people/TablesScoAuthentifiants.h"
#include "school/model/settings/TableCP_FichierExterne.h"
#include "school/model/settings/TableSco_CopieUtilisateur.h"

namespace tessaron {

namespace table_sco_personnel_test {

// Checks the staff table and the tables around it on a small base made anew for each test. The
// helpers of the fixture fill a record with its table's defaults, set a few fields and call
// CreerArticle, so a refused row shows up as an exception that the tests expect. A member needs
// two login rows first, which is why Nouveau creates them before the record reaches the table. The
// tests then read the rows back through the lookups, where 0 or an empty list mostly means not
// found. Some tables also keep numbers beside their rows, and the last part of their tests empties
// and restores them to see that both stay in step.
class TBasePersonnelsEssai : public TBaseXi {
 public:
  TS_CLASSE(TBasePersonnelsEssai, TBaseXi)
  TBasePersonnelsEssai() : TBaseXi(0) {}
  // A table is created before the ones that take it in their constructor: CopiesGroupe before
  // Copies, and Personnels last since it takes six of the others. Another order would hand over a
  // pointer that is still null.
  void CreerTables() override {
    Authentifiants = CreerNonCompte<TXiAuthentifiant>();
    Autorisations = CreerNonCompte<TXiAutorisationPersonnel>();
    Coordonnees = CreerNonCompte<TXiCoordonnees>();
    CopiesGroupe = CreerNonCompte<TXiCopieGroupeUtilisateur>();
    Copies = CreerNonCompte<TXiCopieUtilisateur>(CopiesGroupe);
    FichiersExternes = CreerNonCompte<TXiFichierExterne>();
    Fonctions = CreerNonCompte<TXiFonctionPersonnel>();
    // The order of the arguments is that of the constructor. Two of them are nullptr, so the tests
    // of this base run without those two tables.
    Personnels = CreerNonCompte<TXiPersonnel>(Authentifiants, Autorisations, nullptr, Coordonnees,
                                              Copies, FichiersExternes, Fonctions, nullptr);
    // The element type is written out because the pointers have different classes and a bare
    // braced list could not deduce a common one. The order again puts a referenced table before
    // the table that points to it.
    for (TXiClientServeur_* t : std::initializer_list<TXiClientServeur_*>{
             Authentifiants, Autorisations, Coordonnees, CopiesGroupe, Copies, FichiersExternes,
             Fonctions, Personnels})
      AjouterTable(t);
  }

  // These pointers are null until CreerTables has run. The defaulted destructor of this class
  // deletes none of them itself.
  TXiAuthentifiant* Authentifiants = nullptr;
  TXiAutorisationPersonnel* Autorisations = nullptr;
  TXiCoordonnees* Coordonnees = nullptr;
  TXiCopieGroupeUtilisateur* CopiesGroupe = nullptr;
  TXiCopieUtilisateur* Copies = nullptr;
  TXiFichierExterne* FichiersExternes = nullptr;
  TXiFonctionPersonnel* Fonctions = nullptr;
  TXiPersonnel* Personnels = nullptr;

 protected:
  // Being protected, the destructor rules out a base on the stack or a plain delete from a test;
  // the fixture ends the base through Detruire.
  ~TBasePersonnelsEssai() override = default;
};

// Googletest builds one fixture object per test, so row numbers, unique names and designated
// numbers start afresh and no test depends on another.
class TablePersonnelTest : public ::testing::Test {
 protected:
  TablePersonnelTest() : Base(CreerNonCompte<TBasePersonnelsEssai>()) {}
  // Base is a raw pointer, so nothing frees it unless this call is made. It also runs when an
  // assertion of the test has failed.
  ~TablePersonnelTest() override { Base->Detruire(); }

  // Returns the number of a new login row. The default population is the one in which
  // TrouverParLogin finds staff; a test passes GConnex_Eleves to get a login that must not lead to
  // a member.
  uint32_t Login(UStringView ALogin, TypeGenreConnexion APopulation = GConnex_PersonnelProfs) {
    TypeAuthentifiant a;
    Base->Authentifiants->ValeursParDefaut(a);
    // Set after the defaults, so that the values chosen by the caller are the ones that stay. The
    // other helpers keep the same order.
    a.GenreConnexion = APopulation;
    a.Login.SetEnClair(ALogin);
    return Base->Authentifiants->CreerArticle(a);
  }
  // A new member through the table's defaults, with both required logins.
  TypePersonnel Nouveau(UStringView ANom, UStringView APrenom = u"") {
    TypePersonnel p;
    Base->Personnels->ValeursParDefaut(p);
    p.Nom = UString(ANom);
    p.Prenom = UString(APrenom);
    // The logins derive from the name, so members with different names get different ones: Durand,
    // Jean gives web.Durand.Jean and ent.Durand.Jean. The prefix keeps the two logins of one
    // member apart.
    p.NumeroAuthentifiant = Login(UString(u"web.") + p.Nom + u"." + p.Prenom);
    p.NumeroAuthentifiantENT = Login(UString(u"ent.") + p.Nom + u"." + p.Prenom);
    return p;
  }
  // An exception from the creation passes through to the caller, which lets a test wrap the whole
  // call in EXPECT_THROW.
  uint32_t Creer(UStringView ANom, UStringView APrenom = u"") {
    TypePersonnel p = Nouveau(ANom, APrenom);
    return Base->Personnels->CreerArticle(p);
  }
  // The default origin may be shared by many functions. A predefined one such as OCFP_CPE is
  // accepted for a single row, so a test passes it on purpose.
  uint32_t Fonction(UStringView ANom, TypeGenreFonctionPersonnel AGenre,
                    TypeOrigineCreationFonctionPersonnel AOrigine = OCFP_Utilisateur) {
    TypeFonctionPersonnel f;
    Base->Fonctions->ValeursParDefaut(f);
    f.Nom = UString(ANom);
    f.GenreFonction = AGenre;
    f.OrigineCreation = AOrigine;
    return Base->Fonctions->CreerArticle(f);
  }
  // Works like Fonction: the user origin can repeat, a predefined one cannot. The profile is
  // neither protected nor made the default here; a test asks for that with separate calls.
  uint32_t Profil(UStringView ALibelle,
                  TypeOrigineCreationAutorisationPersonnel AOrigine = OCAPe_Utilisateur) {
    TypeAutorisationPersonnel a;
    Base->Autorisations->ValeursParDefaut(a);
    a.Libelle = UString(ALibelle);
    a.OrigineCreation = AOrigine;
    return Base->Autorisations->CreerArticle(a);
  }

  TBasePersonnelsEssai* Base;
};

// --- Staff.

TEST_F(TablePersonnelTest, NamesAreUniqueAndFoundTrimmed) {
  // The key is the pair of name and first name, compared without case: DURAND, jean collides with
  // this row, while Durand, Paul does not.
  const uint32_t a = Creer(u"Durand", u"Jean");
  EXPECT_THROW(Creer(u"DURAND", u"jean"), EExceptionCreationImpossible);
  const uint32_t b = Creer(u"Durand", u"Paul");
  // Two rows, not three: the refused creation left no member behind.
  EXPECT_EQ(Base->Personnels->NbArticles(), 2);
  // The spaces around both texts are dropped before the search, so this finds the same row as
  // Durand, Jean would.
  EXPECT_EQ(Base->Personnels->ListerParNomEtPrenom(u"  Durand ", u" Jean  "),
            std::vector<uint32_t>{a});
  EXPECT_EQ(Base->Personnels->ListerParNomEtPrenom(u"Durand", u"Paul"), std::vector<uint32_t>{b});
  // An empty first name is no wildcard. It asks for a member whose first name is empty, and
  // neither Durand qualifies.
  EXPECT_TRUE(Base->Personnels->ListerParNomEtPrenom(u"Durand", u"").empty());
}

// Each case creates two members that share one value, and Repetable tells whether the second must
// be accepted. This shows that the unique indexes on origin and photo skip the values
// OCPe_Utilisateur and 0.
TEST_F(TablePersonnelTest, ExampleOriginsAndPhotosBelongToOneMemberAtMost) {
  struct TCas {
    const char* Nom;
    // A plain function pointer can hold a lambda only if it captures nothing, so the value to set
    // comes in as the second parameter.
    void (*Donner)(TypePersonnel&, uint32_t);
    uint32_t Valeur;
    bool Repetable;
  } LCas[] = {
      {"origine utilisateur",
       [](TypePersonnel& p, uint32_t v) { p.OrigineCreation = TypeOrigineCreationPersonnel(v); },
       OCPe_Utilisateur, true},
      {"origine CPE",
       [](TypePersonnel& p, uint32_t v) { p.OrigineCreation = TypeOrigineCreationPersonnel(v); },
       OCPe_Expl_CPE, false},
      {"sans photo", [](TypePersonnel& p, uint32_t v) { p.NumeroFichierExternePhoto = v; }, 0,
       true},
      {"photo", [](TypePersonnel& p, uint32_t v) { p.NumeroFichierExternePhoto = v; }, 0, false},
  };
  TypeFichierExterne f;
  const uint32_t LPhoto = Base->FichiersExternes->CreerArticle(f);
  // The number of the photo is known only once its row exists, so it is written into the table of
  // cases here. Index 3 is the photo case, the last one; a case inserted before it would shift
  // this index.
  LCas[3].Valeur = LPhoto;
  int k = 0;
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    // The counter gives each case its own surname: Aa, Ab, Ac, then Ad. Within a case the first
    // names 1 and 2 differ, so a refusal can't come from the unique names.
    TypePersonnel p = Nouveau(u"A" + UString(std::u16string(1, u'a' + k++)), u"1");
    c.Donner(p, c.Valeur);
    const uint32_t n = Base->Personnels->CreerArticle(p);
    TypePersonnel q = Nouveau(p.Nom, u"2");
    c.Donner(q, c.Valeur);
    if (c.Repetable) {
      EXPECT_NE(Base->Personnels->CreerArticle(q), 0u);
    } else {
      EXPECT_THROW(Base->Personnels->CreerArticle(q), EExceptionCreationImpossible);
    }
    // Converted to std::string because comparing two const char pointers with == would compare
    // addresses, not text.
    if (std::string(c.Nom) == "photo") {
      EXPECT_EQ(Base->Personnels->TrouverParPhoto(LPhoto), n);
    }
    if (std::string(c.Nom) == "origine CPE") {
      EXPECT_EQ(Base->Personnels->GetNumeroStd(OCPe_Expl_CPE), n);
    }
  }
  // 0 stands for no photo, so the search gives no member even though two were just created with
  // that value.
  EXPECT_EQ(Base->Personnels->TrouverParPhoto(0), 0u);
  EXPECT_EQ(Base->Personnels->TrouverParPhoto(LPhoto + 1), 0u);
  // The user origin is shared by several members and so designates none of them.
  EXPECT_EQ(Base->Personnels->GetNumeroStd(OCPe_Utilisateur), 0u);
}

TEST_F(TablePersonnelTest, NewMemberTakesTheDefaultProfile) {
  TypePersonnel p;
  Base->Personnels->ValeursParDefaut(p);
  // No default profile has been designated yet, so the new record has none to take.
  EXPECT_EQ(p.NumeroAutorisation, 0u);
  EXPECT_EQ(p.OrigineCreation, OCPe_Utilisateur);
  EXPECT_TRUE(p.DestinataireInfosGenerales);
  EXPECT_FALSE(p.DestinataireInfosParent);
  EXPECT_EQ(p.EtatLienUtilisateur, ELU_NonDetermine);
  const uint32_t LProfil = Profil(u"Profil 1", OCAPe_Pre_Profil1);
  Base->Autorisations->SetNumeroProfilParDefaut(LProfil);
  // Nothing here sets the profile of this member: Creer goes through ValeursParDefaut, which reads
  // the number designated just above.
  const uint32_t n = Creer(u"Martin");
  EXPECT_EQ(Base->Personnels->Article(n).NumeroAutorisation, LProfil);
  EXPECT_EQ(Base->Personnels->ListerParAutorisation(LProfil), std::vector<uint32_t>{n});
  // Emptied, the profiles give no stale profile to a new member.
  Base->Autorisations->Vider();
  Base->Personnels->ValeursParDefaut(p);
  EXPECT_EQ(p.NumeroAutorisation, 0u);
}

TEST_F(TablePersonnelTest, LoginFoundAcrossCaseAndAccents) {
  TypePersonnel p = Nouveau(u"Lefèvre", u"Hélène");
  // Replaces the web login made by Nouveau with an accented one, so that the searches below have
  // accents to fold.
  p.NumeroAuthentifiant = Login(u"Hélène.Lefèvre");
  const uint32_t n = Base->Personnels->CreerArticle(p);
  Login(u"pupille", GConnex_Eleves);
  EXPECT_EQ(Base->Personnels->TrouverParLogin(u"helene.lefevre"), n);
  // Spaces around the login are ignored too, as for the names.
  EXPECT_EQ(Base->Personnels->TrouverParLogin(u" HELENE.LEFEVRE "), n);
  EXPECT_EQ(Base->Personnels->TrouverParLogin(u"pupille"), 0u);  // another population
  // An unknown login gives the same 0 as a login of another population, so the result alone does
  // not tell the two apart.
  EXPECT_EQ(Base->Personnels->TrouverParLogin(u"inconnu"), 0u);
  // The web login and the ENT login are two separate references, each with its own list. Nouveau
  // made a different row for each.
  EXPECT_EQ(Base->Personnels->ListerParAuthentifiant(p.NumeroAuthentifiant),
            std::vector<uint32_t>{n});
  EXPECT_EQ(Base->Personnels->ListerParAuthentifiantENT(p.NumeroAuthentifiantENT),
            std::vector<uint32_t>{n});
}

TEST_F(TablePersonnelTest, AddressTownsAndPhotos) {
  TypeCoordonnees c;
  Base->Coordonnees->ValeursParDefaut(c);
  c.Adresse1 = u"1 rue Haute";
  // This base has no table of towns, and the address is created with 12 all the same; the number
  // is enough for the lookups below.
  c.NumeroVille = 12;
  const uint32_t LAdresse = Base->Coordonnees->CreerArticle(c);
  TypePersonnel p = Nouveau(u"Roux");
  p.NumeroCoordonnees = LAdresse;
  const uint32_t a = Base->Personnels->CreerArticle(p);
  const uint32_t b = Creer(u"Blanc");
  EXPECT_EQ(Base->Personnels->GetCoordonnees(a).Adresse1, u"1 rue Haute");
  // A member without address yields an empty one, whereas a number that is no member throws.
  EXPECT_EQ(Base->Personnels->GetCoordonnees(b).Adresse1, u"");
  EXPECT_THROW(Base->Personnels->GetCoordonnees(999), EExceptionArticleInexistant);
  // The town is not set on the member: it is reached through NumeroCoordonnees, from member a to
  // its address and from there to 12.
  EXPECT_EQ(Base->Personnels->GetNumeroVille(a), 12u);
  EXPECT_EQ(Base->Personnels->ListerParVille(12), std::vector<uint32_t>{a});
  EXPECT_EQ(Base->Personnels->NombreParVille(12), 1);
  EXPECT_EQ(Base->Personnels->NombreParVille(13), 0);
  EXPECT_EQ(Base->Personnels->ListerParCoordonnees(LAdresse), std::vector<uint32_t>{a});
  // Unlike GetCoordonnees, this getter answers 0 for an unknown member instead of throwing.
  EXPECT_EQ(Base->Personnels->GetNumeroFichierExternePhoto(999), 0u);
}

TEST_F(TablePersonnelTest, UserMembersAmongExamples) {
  EXPECT_FALSE(Base->Personnels->ExistePersonnelUtilisateur());
  TypePersonnel p = Nouveau(u"CPE");
  p.OrigineCreation = OCPe_Expl_CPE;
  Base->Personnels->CreerArticle(p);
  // A member with a predefined origin does not count, so a base holding nothing but examples still
  // answers false.
  EXPECT_FALSE(Base->Personnels->ExistePersonnelUtilisateur());
  Creer(u"Petit");
  EXPECT_TRUE(Base->Personnels->ExistePersonnelUtilisateur());
}

TEST_F(TablePersonnelTest, RequiredLoginsAndOptionalTargetsChecked) {
  TypePersonnel p = Nouveau(u"Sans");
  p.NumeroAuthentifiantENT = 0;
  EXPECT_ANY_THROW(Base->Personnels->CreerArticle(p));
  // The record is rebuilt whole, which restores a valid ENT login. The unknown function 999 is
  // then the one wrong value left to refuse.
  p = Nouveau(u"Fonction");
  p.NumeroFonction = 999;
  EXPECT_ANY_THROW(Base->Personnels->CreerArticle(p));
  EXPECT_EQ(Base->Personnels->NbArticles(), 0);
}

// Names of staff and of user copies are personal: masked in dumps.
TEST_F(TablePersonnelTest, PersonalNamesMasked) {
  for (TXiClientServeur_* t :
       std::initializer_list<TXiClientServeur_*>{Base->Personnels, Base->Copies}) {
    EXPECT_TRUE(t->GetInfosChamps().GetInfoChamp(u"Nom")->EstMasque());
    EXPECT_TRUE(t->GetInfosChamps().GetInfoChamp(u"Prenom")->EstMasque());
  }
  // Masking is set field by field: a reference number stays readable in the same table, and so
  // does the name of a group, which is no person's name.
  EXPECT_FALSE(Base->Personnels->GetInfosChamps().GetInfoChamp(u"NumeroFonction")->EstMasque());
  EXPECT_FALSE(Base->CopiesGroupe->GetInfosChamps().GetInfoChamp(u"Nom")->EstMasque());
}

// --- Functions.

TEST_F(TablePersonnelTest, FunctionKinds) {
  const uint32_t LDirection = Fonction(u"Proviseur", FP_Direction);
  const uint32_t LSurveillant = Fonction(u"Surveillant", FP_Encadrement);
  const uint32_t LCPE = Fonction(u"CPE", FP_VieScolaire);
  const uint32_t LAutre = Fonction(u"Autre", FP_Autre);
  const uint32_t LAdministratif = Fonction(u"Secrétaire", FP_Administratif);
  const uint32_t LAucune = Fonction(u"Aucune", FP_Aucune);
  // The last two columns are not opposites. FP_Aucune is false in both, so a function without kind
  // counts neither as direction nor as outside supervision.
  const struct {
    uint32_t Fonction;
    TypeGenreFonctionPersonnel Genre;
    bool Direction;
    bool HorsEncadrement;
  } LCas[] = {
      {LDirection, FP_Direction, true, true},
      {LSurveillant, FP_Encadrement, false, false},
      {LCPE, FP_VieScolaire, false, true},
      {LAutre, FP_Autre, false, true},
      {LAdministratif, FP_Administratif, false, true},
      {LAucune, FP_Aucune, false, false},
      {999, FP_Aucune, false, false},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(c.Fonction);
    // The last case asks for 999, which is no row: it must answer like FP_Aucune, with false
    // twice, and not throw.
    EXPECT_EQ(Base->Fonctions->GetGenreFonction(c.Fonction), c.Genre);
    EXPECT_EQ(Base->Fonctions->EstFonctionDeDirection(c.Fonction), c.Direction);
    EXPECT_EQ(Base->Fonctions->EstFonctionHorsEncadrement(c.Fonction), c.HorsEncadrement);
  }
  EXPECT_EQ(Base->Fonctions->TrouverParNom(u"CPE"), LCPE);
  // The whole name must match; the beginning of one finds nothing.
  EXPECT_EQ(Base->Fonctions->TrouverParNom(u"CP"), 0u);
  EXPECT_THROW(Fonction(u"cpe", FP_Autre), EExceptionCreationImpossible);
  TypeFonctionPersonnel f;
  Base->Fonctions->ValeursParDefaut(f);
  // The default kind is FP_Autre and not FP_Aucune, so by the cases above a new function counts as
  // outside supervision unless its kind is changed.
  EXPECT_EQ(f.GenreFonction, FP_Autre);
  EXPECT_EQ(f.OrigineCreation, OCFP_Utilisateur);
}

TEST_F(TablePersonnelTest, ProtectedFunctionsAndTheTeachersFunction) {
  const uint32_t LCPE = Fonction(u"CPE", FP_VieScolaire, OCFP_CPE);
  // The name is new, so the refusal comes from the origin, already taken by the first row.
  EXPECT_THROW(Fonction(u"CPE bis", FP_VieScolaire, OCFP_CPE), EExceptionCreationImpossible);
  const uint32_t LProfesseur = Fonction(u"Professeur", FP_Autre, OCFP_Professeur);
  const uint32_t LUtilisateur = Fonction(u"Documentaliste", FP_Autre);
  Fonction(u"Autre", FP_Autre);
  TXiFonctionPersonnel* t = Base->Fonctions;
  // 999 is no function. Asking to protect it must do nothing, and the list read from Predefinis
  // below indeed holds two numbers, not three.
  for (uint32_t n : {LCPE, LProfesseur, 999u}) t->ProtegerArticle(n);
  EXPECT_FALSE(t->PeutModifier(LCPE));
  EXPECT_FALSE(t->PeutSupprimer(LCPE));
  EXPECT_TRUE(t->PeutModifier(LUtilisateur));
  EXPECT_TRUE(t->PeutSupprimer(LUtilisateur));
  EXPECT_TRUE(t->Supprimer(LUtilisateur));
  // The test never assigns this number: it follows from the row whose origin is OCFP_Professeur.
  EXPECT_EQ(uint32_t(t->NumeroFonctionProfesseur), LProfesseur);
  EXPECT_EQ(t->Predefinis(), (std::vector<uint32_t>{LCPE, LProfesseur}));
  EXPECT_EQ(t->GetNumeroStd(OCFP_CPE), LCPE);
  // A designated number and a protected set: given back by a rollback,
  // emptied by Vider.
  t->DebutTransaction();
  // Emptying goes ahead in spite of the protected rows, and clears what the table keeps beside
  // them.
  t->Vider();
  EXPECT_EQ(uint32_t(t->NumeroFonctionProfesseur), 0u);
  EXPECT_TRUE(t->Predefinis().empty());
  t->Rollback();
  EXPECT_EQ(uint32_t(t->NumeroFonctionProfesseur), LProfesseur);
  EXPECT_FALSE(t->PeutSupprimer(LCPE));
  // Supprimer accepts the teachers' function although Predefinis listed it: a caller that wants to
  // respect the protection has to ask PeutSupprimer first. The designated number falls back to 0
  // with its row.
  EXPECT_TRUE(t->Supprimer(LProfesseur));
  EXPECT_EQ(uint32_t(t->NumeroFonctionProfesseur), 0u);
}

// --- Rights profiles.

TEST_F(TablePersonnelTest, NewProfileRights) {
  TypeAutorisationPersonnel a;
  Base->Autorisations->ValeursParDefaut(a);
  EXPECT_EQ(a.OrigineCreation, OCAPe_Utilisateur);
  EXPECT_TRUE(a.Libelle.empty());
  EXPECT_FALSE(a.DeconnexionAuto);
  EXPECT_EQ(a.DelaiDeconnexion, 7200u);
  for (TypeModeConnectionPersonnel m : {MCP_Malvero, MCP_Net}) {
    SCOPED_TRACE(int(m));
    // The expected rights start from an empty record and are compared as a whole, so a right
    // granted by default beyond those set here fails the test too.
    TypeRubriqueAutorisation r;
    r.SaisieAutorisee = true;
    r.AutAbsence.AutoriserSaisie_AncienAppel = true;
    // True for MCP_Malvero and false for MCP_Net: this right and the one for meals are what sets
    // the two modes apart.
    r.AutAbsence.AutoriserSaisie_Absence = m == MCP_Malvero;
    r.AutAbsence.AutoriserSaisie_AbsenceRepas = m == MCP_Malvero;
    r.AutVieEtablissement.ConsulterActualites = true;
    EXPECT_EQ(a.Autorisations[m], r);
  }
}

TEST_F(TablePersonnelTest, InitialiserRubriqueLeavesTheOtherRubrics) {
  TypeRubriqueAutorisation r;
  // The first three rights lie in the rubrics that the call resets, and none of them is a default,
  // so they must disappear. The four after them must survive.
  r.AutAbsence.ConsulterAbsence = true;
  r.AutCompetence.AccesPilier3 = true;
  r.AutVieEtablissement.SaisirActualites = true;
  r.AutEleve.ConsulterTrombinoscope = true;
  r.AutPunition.ConsulterRetenuesEtTIG = true;
  r.AutInfos.AccesPageAccueil = true;
  r.RechercherCreneau = true;
  TXiAutorisationPersonnel::InitialiserRubrique(r, MCP_Net);
  // SaisieAutorisee is set in neither record, so the call must leave it alone, although a profile
  // from ValeursParDefaut has it at true.
  TypeRubriqueAutorisation e;
  e.AutAbsence.AutoriserSaisie_AncienAppel = true;
  e.AutVieEtablissement.ConsulterActualites = true;
  e.AutEleve.ConsulterTrombinoscope = true;
  e.AutPunition.ConsulterRetenuesEtTIG = true;
  e.AutInfos.AccesPageAccueil = true;
  e.RechercherCreneau = true;
  EXPECT_EQ(r, e);
}

TEST_F(TablePersonnelTest, PredefinedProfileUniqueAndProtected) {
  TXiAutorisationPersonnel* t = Base->Autorisations;
  const uint32_t p = Profil(u"Profil 1", OCAPe_Pre_Profil1);
  EXPECT_THROW(Profil(u"profil 1"), EExceptionCreationImpossible);
  // A new name does not help: the predefined origin is unique in its own right.
  EXPECT_THROW(Profil(u"Autre", OCAPe_Pre_Profil1), EExceptionCreationImpossible);
  const uint32_t u = Profil(u"Direction");
  t->ProtegerArticle(p);
  // Protection and designation are two separate states, and each is set by its own call. Both are
  // tested through the emptying below.
  t->SetNumeroProfilParDefaut(p);
  EXPECT_FALSE(t->PeutModifier(p));
  EXPECT_FALSE(t->PeutSupprimer(p));
  EXPECT_TRUE(t->PeutModifier(u));
  EXPECT_TRUE(t->PeutSupprimer(u));
  // Emptied in a level: nothing protected and no default profile; the
  // rollback gives both back.
  t->DebutTransaction();
  t->Vider();
  EXPECT_EQ(t->NumeroProfilParDefaut(), 0u);
  t->Rollback();
  EXPECT_EQ(t->NumeroProfilParDefaut(), p);
  EXPECT_FALSE(t->PeutSupprimer(p));
  t->Vider();
  EXPECT_EQ(t->NumeroProfilParDefaut(), 0u);
  // The rows made again reuse the numbers: none of them is protected.
  const uint32_t q = Profil(u"Profil 1");
  // Makes sure that the number really is reused; otherwise the two checks after it would say
  // nothing about a protection left over from the old row.
  EXPECT_EQ(q, p);
  EXPECT_TRUE(t->PeutModifier(q));
  EXPECT_TRUE(t->PeutSupprimer(q));
}

// --- Copies of users and groups.

TEST_F(TablePersonnelTest, GroupCopiesByNameAndOriginal) {
  TXiCopieGroupeUtilisateur* t = Base->CopiesGroupe;
  const auto Copie = [&](UStringView ANom, uint32_t AOriginal) {
    TypeCopieGroupeUtilisateur g;
    g.Nom = UString(ANom);
    g.NumeroOriginal = AOriginal;
    return t->CreerArticle(g);
  };
  EXPECT_EQ(t->TrouverParNom(u"Vie scolaire"), 0u);
  const uint32_t a = Copie(u"Vie scolaire", 5);
  // The copy is bound to original 5 and is found because no unbound copy has this name yet.
  EXPECT_EQ(t->TrouverParNom(u"Vie scolaire"), a);
  const uint32_t b = Copie(u"Vie scolaire", 0);
  // A copy whose original is 0 is bound to none and is preferred, so the newer b now hides a.
  EXPECT_EQ(t->TrouverParNom(u"Vie scolaire"), b);
  const uint32_t c = Copie(u"Direction", 6);
  Copie(u"Direction", 7);
  EXPECT_EQ(t->TrouverParNom(u"Direction"), c);  // all bound: the first
  // Original 5 already belongs to a. The same name with original 0 is accepted just after, though
  // b has 0 as well.
  EXPECT_THROW(Copie(u"Autre", 5), EExceptionCreationImpossible);
  Copie(u"Autre", 0);
  EXPECT_EQ(t->TrouverParNumeroOriginal(5), a);
  // 0 is no original to search for, so the unbound copies are not returned.
  EXPECT_EQ(t->TrouverParNumeroOriginal(0), 0u);
  EXPECT_EQ(t->TrouverParNumeroOriginal(8), 0u);
}

TEST_F(TablePersonnelTest, UserCopiesByNameGroupAndOriginal) {
  TypeCopieGroupeUtilisateur g;
  g.Nom = u"Profs";
  const uint32_t LGroupe = Base->CopiesGroupe->CreerArticle(g);
  TXiCopieUtilisateur* t = Base->Copies;
  const auto Copie = [&](UStringView ANom, UStringView APrenom, uint32_t AOriginal,
                         uint32_t AGroupe = 0) {
    TypeCopieUtilisateur u;
    u.Nom = UString(ANom);
    u.Prenom = UString(APrenom);
    u.NumeroOriginal = AOriginal;
    u.NumeroCopieGroupe = AGroupe;
    return t->CreerArticle(u);
  };
  // Created without original but in a group, the reverse of the next copy. The two may share their
  // names because names are not unique here.
  const uint32_t a = Copie(u"Moreau", u"Luc", 0, LGroupe);
  EXPECT_EQ(t->TrouverParNumeroOriginal(0), 0u);
  const uint32_t b = Copie(u"Moreau", u"Luc", 3);
  EXPECT_EQ(t->TrouverParNomEtPrenom(u"Moreau", u"Luc"), a);
  EXPECT_EQ(t->TrouverParNomEtPrenom(u"Moreau", u"Léa"), 0u);
  EXPECT_EQ(t->TrouverParNumeroOriginal(3), b);
  // The names differ, so it is original 3, already held by b, that is refused.
  EXPECT_THROW(Copie(u"Autre", u"", 3), EExceptionCreationImpossible);
  EXPECT_ANY_THROW(Copie(u"Autre", u"", 0, 999));
  // Copy b has the same name but was created with group 0, so it is not listed.
  EXPECT_EQ(t->ListerParCopieGroupe(LGroupe), std::vector<uint32_t>{a});
}

}  // namespace table_sco_personnel_test

}  // namespace tessaron
