// The interventions on the server's users base while its file is read: the
// rights of the groups by the version of the file, and the accounts deleted
// after the read (with the two cases where the purge would take every user
// and is skipped); then the same through the read of older files by the
// server's users base.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "database/BaseXiUTI.h"
#include "database/tests/BaseUTIAncienneEssai.h"
#include "essais/DossierEssai.h"
#include "essais/NetBaseTransEssai.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/objets/JournauxEvenements.h"
#include "foundation/services/InvocateurMultiple.h"
#include "school/files/GestionBaseUtilisateurs.h"
#include "school/files/ImplInterventionBaseUtilisateursSCO.h"
#include "school/model/people/ImplInitialisationDroitBUDeSCO.h"

namespace tessaron {
namespace test_interventions_base_utilisateurs {

// What the interventions ask of the stored form: its file's version.
class TInfosVersionEssai : public TObjetInterfacable, public virtual IInfosNetBase {
 public:
  // Answers both file versions with the one given to the constructor, and the rest with constants,
  // so that the version is the single thing that varies between two conversions.
  TS_CLASSE(TInfosVersionEssai, TObjetInterfacable)
  TS_INTERFACES(IInfosNetBase)
  explicit TInfosVersionEssai(TypeVersion AVersion)
      : TObjetInterfacable(true), FVersion(std::move(AVersion)) {}
  uint8_t GetProduitSecondaire() override { return 0; }
  TypeVersion GetVersionFichier() override { return FVersion; }
  TypeVersion GetVersion() override { return FVersion; }
  TypeVersion GetVersionProgramme() override { return {4, 0, 0, 2}; }
  uint32_t GetEtats() override { return 0; }
  uint32_t GetNumeroBase() override { return 0; }
  bool EstLectureFluxPartielle() override { return false; }
  bool GetDrapeauLibre() override { return false; }
  bool GetNouvelleBaseCommeExemple() override { return false; }
  void SetDrapeauLibre(bool) override {}
  void SetNouvelleBaseCommeExemple(bool) override {}

 private:
  TypeVersion FVersion;
};

// Builds by hand the stored bytes of a timetable rights block: set A from offset 0, set B from
// offset 32, then four 32-bit numbers from offset 64. Nothing is masked by a kind of authorisation
// here, so a test can store rights that a kind would not allow.
std::vector<uint8_t> Bloc(std::initializer_list<int> A, std::initializer_list<int> B,
                          int32_t ANombre1 = 52, int32_t ANombre2 = 52) {
  TypeDroitsKIV r;
  for (int d : A) r.Droits1.set(static_cast<size_t>(d));
  for (int d : B) r.Droits2.set(static_cast<size_t>(d));
  r.Nombre1 = r.Nombre3 = ANombre1;
  r.Nombre2 = r.Nombre4 = ANombre2;
  // Filled with zeros first, so bytes that neither the sets nor the numbers cover have a known
  // value.
  std::vector<uint8_t> o(CTailleDroitsKIV, 0);
  const std::vector<uint8_t> a = EnsembleVersOctets(r.Droits1), b = EnsembleVersOctets(r.Droits2);
  std::copy(a.begin(), a.end(), o.begin());
  // The layout counts on each set fitting in 32 bytes: a longer A would be overwritten here, a
  // longer B by the numbers that follow.
  std::copy(b.begin(), b.end(), o.begin() + 32);
  for (int i = 0; i < 4; ++i) {
    // The two numbers alternate: ANombre1 at offsets 64 and 72, ANombre2 at 68 and 76. The block
    // thus holds the same pair twice.
    const int32_t n = i % 2 == 0 ? ANombre1 : ANombre2;
    // Lowest byte first, whatever the machine: 40 is stored as 40, 0, 0, 0.
    for (int k = 0; k < 4; ++k) o[64 + 4 * i + k] = static_cast<uint8_t>(n >> (8 * k));
  }
  return o;
}

// Decodes a block as a group of that kind would see it. A right missing from the result may have
// been masked by the kind instead of removed by a conversion, which is why the tests first assert
// that the kind allows the rights they look at.
TypeDroitsKIV Lu(const std::vector<uint8_t>& AOctets, TypeGenreAutorisation AAutorisation) {
  TypeDroitsKIV r;
  LireDroitsKIV(r, AAutorisation, AOctets);
  return r;
}

// The school-life rights are a bare set of bits, without the numbers that follow the sets in a
// timetable block.
std::vector<uint8_t> SetVieScolaire(std::initializer_list<int> ADroits) {
  TypeEnsembleDroitsKIV s;
  for (int d : ADroits) s.set(static_cast<size_t>(d));
  return EnsembleVersOctets(s);
}

class InterventionsBaseUtilisateursSCOTest : public ::testing::Test {
 protected:
  InterventionsBaseUtilisateursSCOTest() {
    // Held by a plain pointer and destroyed by hand in the destructor.
    Base = CreerNonCompte<TBaseXiUTI>(0, 0u);
    // Beyond emptiness, the tests count on what this initialisation creates: the supervisor, the
    // guest and the administration group are looked up later, not made by them.
    Base->InitialiserNouvelleBase();
    Droits = Nouveau<TInitialisationDroitBUDeSCO>();
    Interventions = Nouveau<TInterventionsBaseUtilisateursSCO>(Base, Droits);
  }
  ~InterventionsBaseUtilisateursSCOTest() override {
    // The interventions were given Base, so they are let go before it is destroyed.
    Interventions = nullptr;
    Base->Detruire();
  }
  // Taken from the same object that the interventions use, so the expected values follow the
  // defaults if these change.
  TypeDroitsGenreClientMetier Defauts(TypeGenreAutorisation a) {
    TypeDroitsGenreClientMetier d;
    Droits->GetDroitsParDefaut(a, d);
    return d;
  }
  // An empty vector stands for an array absent from the file, which the interventions treat
  // differently from a block whose rights are all unset.
  TypeGroupeUtilisateurs Groupe(TypeGenreAutorisation a, std::vector<uint8_t> AKIV,
                                std::vector<uint8_t> ASCO) {
    TypeGroupeUtilisateurs g;
    g.Nom = u"Groupe";
    g.Autorisations = a;
    g.Droits[GCM_KIV] = std::move(AKIV);
    g.Droits[GCM_VIESCOLAIRE] = std::move(ASCO);
    return g;
  }
  // Runs the conversion alone, without the correction of administration groups or the purge. The
  // information object stays alive for the whole call, which receives a plain pointer.
  void Convertir(const TypeVersion& AVersion, TypeGroupeUtilisateurs& AGroupe) {
    IPtr<TInfosVersionEssai> i = Nouveau<TInfosVersionEssai>(AVersion);
    Interventions->ConvertirDroitsGroupe(i.get(), AGroupe);
  }

  TBaseXiUTI* Base = nullptr;
  IPtr<TInitialisationDroitBUDeSCO> Droits;
  IPtr<TInterventionsBaseUtilisateursSCO> Interventions;
};

// An administration group gets its kind's defaults whatever the file held.
TEST_F(InterventionsBaseUtilisateursSCOTest, UnGroupeAdministrationRetrouveSesDroitsParDefaut) {
  // Starts from a block with no rights and with numbers of 1, so that the defaults found
  // afterwards can only come from the correction.
  TypeGroupeUtilisateurs g = Groupe(GA_Admin, Bloc({}, {}, 1, 1), SetVieScolaire({}));
  // Null is passed for the stored form: this correction takes no account of the file's version.
  Interventions->CorrigerGroupeAdministration(nullptr, g);
  const TypeDroitsGenreClientMetier d = Defauts(GA_Admin);
  EXPECT_EQ(g.Droits[GCM_KIV], d[GCM_KIV]);
  EXPECT_EQ(g.Droits[GCM_VIESCOLAIRE], d[GCM_VIESCOLAIRE]);
  // Without this check, two empty arrays would compare equal above and the test would prove
  // nothing.
  EXPECT_FALSE(d[GCM_KIV].empty());
}

// The rights of a group by the version of its file.
TEST_F(InterventionsBaseUtilisateursSCOTest, LesDroitsSelonLaVersionDuFichier) {
  // Shared by all the cases, whose checks capture it by reference; it has to be declared before
  // the table and outlive it.
  const std::vector<uint8_t> LSCO = SetVieScolaire({1, 5, 40, 100});
  const struct {
    const char* Nom;
    TypeVersion Version;
    TypeGenreAutorisation Autorisation;
    std::vector<uint8_t> KIV;
    std::function<void(const TypeGroupeUtilisateurs&)> Verifier;
  } LCas[] = {
      {"3.0.0.0 without B80: C5 then C4 to C1",
       {3, 0, 0, 0},
       GA_Modif,
       Bloc({}, {81, 167, 177, 168, 169, 87}),
       [&](const TypeGroupeUtilisateurs& g) {
         // Conversions follow one another from the file's version onwards, so an old file goes
         // through several. Here B80 is missing: the five rights B81, B167, B177, B168 and B169
         // go, while B87 remains and leads to B170.
         const TypeDroitsKIV r = Lu(g.Droits[GCM_KIV], GA_Modif);
         for (int b : {81, 167, 177, 168, 169}) {
           // Shows that the right survives a plain read for this kind; otherwise its absence on
           // the next line could be due to the mask. A failed assertion here leaves the lambda,
           // not the whole test.
           ASSERT_TRUE(Lu(Bloc({}, {b}), GA_Modif).Droits2[b]) << "the kind allows B" << b;
           EXPECT_FALSE(r.Droits2[b]) << "B" << b;
         }
         // The same precaution for rights expected to be present: if the kind refused them, the
         // checks below would fail for a reason foreign to the conversion.
         for (int b : {170, 164}) ASSERT_TRUE(Lu(Bloc({}, {b}), GA_Modif).Droits2[b]) << b;
         EXPECT_TRUE(r.Droits2[170]) << "C3 ran: B87 gives B170";
         EXPECT_TRUE(r.Droits2[164]) << "C1 ran";
         EXPECT_EQ(g.Droits[GCM_VIESCOLAIRE], ConvertirDroitsSCOAvant3010(LSCO));
       }},
      {"3.0.0.0 with B80 and B89: B177 kept, B167 from B81 and B177",
       {3, 0, 0, 0},
       GA_Modif,
       Bloc({}, {80, 81, 89, 162}),
       [&](const TypeGroupeUtilisateurs& g) {
         // Neither B167 nor B177 is in the stored block, which holds B80, B81, B89 and B162; both
         // must therefore have been added on the way.
         const TypeDroitsKIV r = Lu(g.Droits[GCM_KIV], GA_Modif);
         const TypeDroitsKIV LPermis = Lu(Bloc({}, {167, 177}), GA_Modif);
         ASSERT_TRUE(LPermis.Droits2[177] && LPermis.Droits2[167]);
         EXPECT_TRUE(r.Droits2[177]);
         EXPECT_TRUE(r.Droits2[167]);
       }},
      {"4.0.0.0: only C1",
       {4, 0, 0, 0},
       GA_Modif,
       Bloc({61}, {64}),
       [&](const TypeGroupeUtilisateurs& g) {
         // Beside the rights stored, A61 and B64, the ones to be added are checked against the
         // mask of the kind: A152, B198 and B138.
         const TypeDroitsKIV LPermis = Lu(Bloc({61, 152}, {64, 198, 138}), GA_Modif);
         ASSERT_TRUE(LPermis.Droits1[152] && LPermis.Droits2[198] && LPermis.Droits2[138]);
         const TypeDroitsKIV r = Lu(g.Droits[GCM_KIV], GA_Modif);
         EXPECT_TRUE(r.Droits1[152]) << "A61 gives A152";
         // B198 stands for the group of four; the other three are not checked here.
         EXPECT_TRUE(r.Droits2[198]) << "B64 gives B198 to B201";
         EXPECT_TRUE(r.Droits2[138]) << "a modification group gets B138";
         EXPECT_EQ(g.Droits[GCM_VIESCOLAIRE], ConvertirDroitsSCOAvant4001(LSCO));
       }},
      {"4.0.0.1: timetable only masked, the last school-life conversion",
       {4, 0, 0, 1},
       GA_Modif,
       Bloc({61, 99}, {64, 68}),
       [&](const TypeGroupeUtilisateurs& g) {
         TypeDroitsKIV e = Lu(Bloc({61, 99}, {64, 68}), GA_Modif);
         EXPECT_EQ(g.Droits[GCM_KIV], EcrireDroitsKIV(e, GA_Modif));
         EXPECT_EQ(g.Droits[GCM_VIESCOLAIRE], ConvertirDroitsSCOAvant4002(LSCO));
       }},
      {"4.0.0.2: nothing converted",
       {4, 0, 0, 2},
       GA_Modif,
       Bloc({61}, {68}),
       [&](const TypeGroupeUtilisateurs& g) {
         TypeDroitsKIV e = Lu(Bloc({61}, {68}), GA_Modif);
         EXPECT_EQ(g.Droits[GCM_KIV], EcrireDroitsKIV(e, GA_Modif));
         EXPECT_EQ(g.Droits[GCM_VIESCOLAIRE], LSCO);
       }},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(c.Nom);
    TypeGroupeUtilisateurs g = Groupe(c.Autorisation, c.KIV, LSCO);
    Convertir(c.Version, g);
    // Whatever the version, the block comes out at its full size, even when nothing was converted.
    EXPECT_EQ(g.Droits[GCM_KIV].size(), CTailleDroitsKIV);
    c.Verifier(g);
  }
}

// The older 72-byte block: its second pair of week numbers is the first,
// and it is written back as 80 bytes.
TEST_F(InterventionsBaseUtilisateursSCOTest, LeBlocDe72OctetsRevientEn80) {
  // Cutting the 80 bytes down to 72 leaves both sets and the numbers at offsets 64 and 68, here 40
  // and 2, and removes the second pair at 72 and 76.
  std::vector<uint8_t> LAncien = Bloc({}, {}, 40, 2);
  LAncien.resize(CTailleDroitsKIVAncienne);
  TypeGroupeUtilisateurs g = Groupe(GA_Modif, LAncien, SetVieScolaire({}));
  Convertir({4, 0, 0, 1}, g);
  ASSERT_EQ(g.Droits[GCM_KIV].size(), CTailleDroitsKIV);
  const TypeDroitsKIV r = Lu(g.Droits[GCM_KIV], GA_Modif);
  EXPECT_EQ(r.Nombre1, 40);
  // The bytes of this number were cut off, so 40 can only have been copied from the first one.
  EXPECT_EQ(r.Nombre3, 40);
  EXPECT_EQ(r.Nombre2, 2);
  EXPECT_EQ(r.Nombre4, 2);
}

// An empty array gets its kind's defaults in an older file.
TEST_F(InterventionsBaseUtilisateursSCOTest, UnTableauVideRecoitLesDefautsDeSonGenre) {
  TypeGroupeUtilisateurs g = Groupe(GA_Consult, {}, {});
  Convertir({3, 0, 2, 0}, g);
  const TypeDroitsGenreClientMetier d = Defauts(GA_Consult);
  EXPECT_EQ(g.Droits[GCM_KIV], d[GCM_KIV]);
  EXPECT_EQ(g.Droits[GCM_VIESCOLAIRE], d[GCM_VIESCOLAIRE]);
}

// The accounts after a read.
class PurgeBaseUtilisateursTest : public InterventionsBaseUtilisateursSCOTest {
 protected:
  // Starts from the default values so that the fields not named here are valid, and returns the
  // number by which the tests follow the account.
  uint32_t Utilisateur(const char16_t* ANom, const char16_t* ALogin) {
    TypeUtilisateur r;
    Base->Utilisateurs()->ValeursParDefaut(r);
    r.Nom = ANom;
    r.LoginUtilisateur.SetEnClair(ALogin);
    return Base->Utilisateurs()->CreerArticle(r);
  }
  // The same text serves as identifier and as system name, so distinct names make distinct
  // servers.
  uint32_t Serveur(const char16_t* ANom) {
    TypeServeurDonnees d;
    d.GUID = d.NomSysteme = ANom;
    return Base->ServeursDonnees()->CreerArticle(d);
  }
  // The group is the administration one of the initialised base. The assignment's server is what
  // the purge looks at; the group has no part in these cases.
  void Affecter(uint32_t AServeur, uint32_t AUtilisateur) {
    TypeAffectationUtilisateur a;
    a.NumeroServeurDonnees = AServeur;
    a.NumeroUtilisateur = AUtilisateur;
    a.NumeroGroupeUtilisateurs = Base->Groupes()->GetGroupeParNom(CNomGroupeAdministration);
    Base->Affectations()->CreerArticle(a);
  }
  bool Existe(uint32_t n) { return Base->Utilisateurs()->ArticleExiste(n); }
};

TEST_F(PurgeBaseUtilisateursTest, LesUtilisateursSansAffectationSurLeServeurCourant) {
  TXiServeurDonnees* s = Base->ServeursDonnees();
  // Read once before the cases: the clean-up between two cases spares these two accounts, so their
  // numbers remain valid throughout.
  const uint32_t LSuperviseur = Base->Utilisateurs()->NumeroSuperviseur();
  const uint32_t LInvite = Base->Utilisateurs()->NumeroInvite();
  ASSERT_NE(LSuperviseur, 0u);
  // The purge is expected when a current server exists and was not created by the read. Otherwise
  // no user could be assigned to it yet, and every account would look superfluous.
  const struct {
    const char* Nom;
    int Serveurs;  // 0: none; 1: the current one; 2: the current one and another
    bool Cree;     // the read created the current one
    TypeVersion Version;
    bool Purge;  // the users without assignment go
  } LCas[] = {
      {"no current data server", 0, false, {4, 0, 0, 2}, false},
      {"current server created by the read", 1, true, {4, 0, 0, 2}, false},
      {"current server read", 2, false, {4, 0, 0, 2}, true},
      {"a file older than 2", 2, false, {1, 5}, true},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(c.Nom);
    // Assignments go first, then the users and servers they name, so that no remaining assignment
    // points to a deleted article during the clean-up.
    for (uint32_t n : Base->Affectations()->GetNumerosArticles())
      Base->Affectations()->Supprimer(n);
    for (uint32_t n : Base->Utilisateurs()->GetNumerosArticles())
      if (n != LSuperviseur && n != LInvite) Base->Utilisateurs()->Supprimer(n);
    for (uint32_t n : s->GetNumerosArticles()) s->Supprimer(n);
    s->SetServeurDonneesUnique(0);
    // Its result is of no use here; the call clears the mark left by the preceding case. The third
    // case expects a purge just after the second one set that mark.
    s->PrendreServeurUniqueCree();
    const uint32_t LAffecte = Utilisateur(u"Affecte", u"AF");
    const uint32_t LSans = Utilisateur(u"Sans", u"SA");
    const uint32_t LAilleurs = Utilisateur(u"Ailleurs", u"AI");
    // Assigned to the current server below, so the purge of unassigned users spares it; when it
    // disappears, the rule on obsolete accounts is the cause.
    const uint32_t LEnt = Utilisateur(u"Espace", u"ENT");
    uint32_t LCourant = 0;
    // With no server, LCourant stays 0 and nobody is assigned: a purge would then take all four
    // accounts, and it must be skipped.
    if (c.Serveurs > 0) {
      LCourant = Serveur(u"MonoServeur");
      s->SetServeurDonneesUnique(LCourant);
      // The mark alone must stop the purge: in this case two users are in fact assigned to the
      // current server.
      if (c.Cree) s->MarquerServeurUniqueCree();
      Affecter(LCourant, LAffecte);
      Affecter(LCourant, LEnt);
    }
    // An assignment to another server does not protect its user, who goes with the unassigned ones
    // when the purge runs.
    if (c.Serveurs > 1) Affecter(Serveur(u"Autre"), LAilleurs);

    Interventions->NettoyerApresLecture(c.Version);

    EXPECT_TRUE(Existe(LSuperviseur));
    EXPECT_TRUE(Existe(LInvite));
    // Expected to remain in all four cases, purge or not.
    EXPECT_EQ(Existe(LAffecte), true);
    EXPECT_EQ(Existe(LSans), !c.Purge);
    EXPECT_EQ(Existe(LAilleurs), !c.Purge);
    EXPECT_EQ(Existe(LEnt), !(c.Version < TypeVersion{2})) << "an obsolete account of an old file";
    if (c.Cree) {
      EXPECT_TRUE(s->ServeurUniqueCree()) << "the mark stays for its owner";
    }
    // Deleting a user must take his assignments along; those left are followed back to an existing
    // account.
    for (uint32_t n : Base->Affectations()->GetNumerosArticles())
      EXPECT_TRUE(Existe(Base->Affectations()->Article(n).NumeroUtilisateur))
          << "no assignment names a deleted user";
  }
}

// --- Through the read of a file by the server's users base.

// A group as an older file holds it.
struct TGroupeFichier {
  // Points to text that the structure does not own; the tables give it literals, which last for
  // the whole program.
  const char16_t* Nom;
  TypeGenreAutorisation Autorisation;
  std::vector<uint8_t> KIV, SCO;
};

// A user as an older file holds him: assigned or not on the file's data
// server (its server profile below 4).
struct TUtilisateurFichier {
  const char16_t* Login;
  // Without effect when the file is written with no data server: there is then nothing to assign
  // the user to.
  bool Affecte;
};

// Older ".profils" files read by the server's users base (product 2, single
// server, the school's interventions) through its manager.
class LectureFichierAncienTest : public essai::DossierEssai {
 protected:
  void SetUp() override {
    DossierEssai::SetUp();
    // Registered before the first read, so that the messages of the interventions reach the
    // journal of the test.
    FInscriptions.Ajouter(IJournauxEvenements::IID, Journaux);
  }
  void TearDown() override {
    // The managers are released while the journal is still registered and the folder still exists,
    // since a loaded base holds its file.
    for (auto& g : FGestions) g->Liberer();
    FGestions.clear();
    FInscriptions.Retirer();
    DossierEssai::TearDown();
  }
  // The bytes of a file of AVersion holding AGroupes and AUtilisateurs, with
  // one data server ANomServeur (none when empty).
  static std::vector<uint8_t> Fichier(const TypeVersion& AVersion,
                                      const std::vector<TGroupeFichier>& AGroupes,
                                      const std::vector<TUtilisateurFichier>& AUtilisateurs,
                                      const char16_t* ANomServeur = CNomSystemeMonoServeur) {
    IPtr<IErreur> e;
    // The callback fills the writer's base, which is then turned into the bytes of a file of
    // AVersion. Rights are stored as given, so a case can hold blocks that a current program would
    // not write.
    std::vector<uint8_t> o = essai::OctetsFichierUTIAncien(
        AVersion, PCV_KIV,
        [&](TBaseXiUTI* x) {
          uint32_t LGroupe = 0;
          for (const TGroupeFichier& g : AGroupes) {
            // The administration group is among the writer's initial articles.
            uint32_t n = x->Groupes()->GetGroupeParNom(g.Nom);
            TypeGroupeUtilisateurs r;
            if (n)
              x->Groupes()->Lire(n, r);
            else
              x->Groupes()->ValeursParDefaut(r);
            // Applied to an existing group as to a new one, which lets a case replace the rights
            // of the administration group without creating a second group of that name.
            r.Nom = g.Nom;
            r.Autorisations = g.Autorisation;
            r.Droits[GCM_KIV] = g.KIV;
            r.Droits[GCM_VIESCOLAIRE] = g.SCO;
            if (n)
              x->Groupes()->DoModifier(n, &r);
            else
              n = x->Groupes()->CreerArticle(r);
            // The last group that is not an administration one wins: with "Modification" then
            // "Vide", users are assigned to "Vide". With administration groups alone it stays 0.
            if (g.Autorisation != GA_Admin) LGroupe = n;
          }
          uint32_t LServeur = 0;
          // Null and empty text both mean a file without data server; LServeur then stays 0 and no
          // assignment is written.
          if (ANomServeur && *ANomServeur) {
            TypeServeurDonnees d;
            d.GUID = d.NomSysteme = ANomServeur;
            LServeur = x->ServeursDonnees()->CreerArticle(d);
          }
          for (const TUtilisateurFichier& u : AUtilisateurs) {
            TypeUtilisateur r;
            x->Utilisateurs()->ValeursParDefaut(r);
            r.Nom = u.Login;
            r.LoginUtilisateur.SetEnClair(u.Login);
            const uint32_t n = x->Utilisateurs()->CreerArticle(r);
            if (!u.Affecte || !LServeur) continue;
            TypeAffectationUtilisateur a;
            a.NumeroServeurDonnees = LServeur;
            a.NumeroUtilisateur = n;
            a.NumeroGroupeUtilisateurs = LGroupe;
            x->Affectations()->CreerArticle(a);
          }
        },
        e);
    EXPECT_FALSE(e);
    return o;
  }
  // The server's users base, read from the file of AOctets.
  TBaseXiUTI* LireBase(const std::vector<uint8_t>& AOctets) {
    // The previous read's base holds the file.
    for (auto& g : FGestions) g->Liberer();
    // Emptied before the file is written again, as a base still loaded would hold it. Any base
    // returned by an earlier call is no longer usable from here on.
    FGestions.clear();
    Ecrire("donnees/utilisateurs.profils", std::string(AOctets.begin(), AOctets.end()));
    // The managers receive the address of FNotif, so they must not outlive it.
    auto g = Nouveau<TGestionBaseUtilisateurs>(
        IPtr<IInstanciateurBaseUtilisateurs>(Nouveau<TInstanciateurBaseUTIScoServeur>(&FNotif)),
        UString());
    g->SetNomFichier(CheminU("donnees/utilisateurs.profils"));
    g->Initialiser();
    // Kept in the fixture before loading: the base returned below belongs to this manager and
    // stays valid until the next read or the end of the test.
    FGestions.push_back(g);
    // A failed load is reported here but does not stop the function; the callers assert that the
    // base is not null.
    EXPECT_EQ(g->Charger(false), CBU_Lu);
    return g->GetBaseUtilisateurs();
  }
  // Returns the article in place, without copying it, so the reference must not be kept beyond the
  // base it comes from.
  static const TypeGroupeUtilisateurs& Groupe(TBaseXiUTI* b, const char16_t* ANom) {
    const uint32_t n = b->Groupes()->GetGroupeParNom(ANom);
    EXPECT_NE(n, 0u) << VersUtf8(ANom);
    // Static, so that the reference returned for an unknown name stays valid; the expectation
    // above has already made the test fail.
    static const TypeGroupeUtilisateurs LAucun;
    return n ? b->Groupes()->Article(n) : LAucun;
  }
  TypeDroitsGenreClientMetier Defauts(TypeGenreAutorisation a) {
    TypeDroitsGenreClientMetier d;
    Nouveau<TInitialisationDroitBUDeSCO>()->GetDroitsParDefaut(a, d);
    return d;
  }
  // Looks for a fragment and not a whole line, so the rest of the message may vary. ATexte is
  // compared as UTF-8.
  bool Journalise(const char* ATexte) const {
    for (const UString& l : Journaux->Lignes)
      if (VersUtf8(l).find(ATexte) != std::string::npos) return true;
    return false;
  }

  IPtr<essai::TJournauxTransEssai> Journaux = Nouveau<essai::TJournauxTransEssai>();

 private:
  // Declared before FGestions, hence destroyed after it, which suits managers that hold its
  // address.
  TGestionnaireInvocateursMultiples FNotif;
  TInscriptionExtensions FInscriptions;
  std::vector<IPtr<TGestionBaseUtilisateurs>> FGestions;
};

// Each group of a file by its version: the administration group gets its
// defaults back whatever the version; the others are converted only in
// older files, an empty array filled with its kind's defaults there and
// kept empty in a current file, a 72-byte block written back as 80 bytes.
TEST_F(LectureFichierAncienTest, LesGroupesSelonLaVersionDuFichier) {
  const std::vector<uint8_t> LSCO = SetVieScolaire({1, 5, 40, 100, 116});
  std::vector<uint8_t> L72 = Bloc({61}, {64}, 40, 2);
  // Keeps the numbers 40 and 2 at offsets 64 and 68 and drops the second pair, as an older block
  // would.
  L72.resize(CTailleDroitsKIVAncienne);
  // Deliberately far from the defaults, with no rights, numbers of 1 and no school-life array, so
  // that finding the defaults after any read means something.
  const TGroupeFichier LAdmin{u"Administration", GA_Admin, Bloc({}, {}, 1, 1), {}};
  const struct {
    const char* Nom;
    TypeVersion Version;
    std::vector<TGroupeFichier> Groupes;
    std::function<void(TBaseXiUTI*)> Verifier;
  } LCas[] = {
      {"3.0.0.0: C5 without B80, then C4 to C1",
       {3, 0, 0, 0},
       {LAdmin,
        {u"Modification", GA_Modif, Bloc({}, {81, 167, 177, 168, 169, 87}), {}},
        {u"Vide", GA_Consult, {}, {}}},
       [&](TBaseXiUTI* b) {
         const TypeGroupeUtilisateurs& g = Groupe(b, u"Modification");
         ASSERT_EQ(g.Droits[GCM_KIV].size(), CTailleDroitsKIV);
         const TypeDroitsKIV r = Lu(g.Droits[GCM_KIV], GA_Modif);
         // None of the five may survive without B80, even though four of them besides B81 were
         // stored explicitly.
         for (int n : {81, 167, 177, 168, 169}) EXPECT_FALSE(r.Droits2[n]) << "B" << n;
         EXPECT_TRUE(r.Droits2[170]) << "C3: B87 gives B170";
         EXPECT_TRUE(r.Droits2[164]) << "C1";
         // The school-life set of a file below 4 of the timetable product: none, so the defaults.
         EXPECT_EQ(g.Droits[GCM_VIESCOLAIRE], Defauts(GA_Modif)[GCM_VIESCOLAIRE]);
         // Compares the arrays of all the client kinds at once: a group stored with nothing gets
         // exactly what its kind starts with.
         EXPECT_EQ(Groupe(b, u"Vide").Droits, Defauts(GA_Consult));
       }},
      {"3.0.2.0: a 72-byte block, C2 and C1, the school-life set before 4.0.0.1",
       {3, 0, 2, 0},
       {LAdmin, {u"Modification", GA_Modif, L72, LSCO}},
       [&](TBaseXiUTI* b) {
         const TypeGroupeUtilisateurs& g = Groupe(b, u"Modification");
         ASSERT_EQ(g.Droits[GCM_KIV].size(), CTailleDroitsKIV);
         const TypeDroitsKIV r = Lu(g.Droits[GCM_KIV], GA_Modif);
         EXPECT_EQ(r.Nombre1, 40);
         EXPECT_EQ(r.Nombre2, 2);
         // Two steps are visible here: the missing pair is first taken as 40 and 2, then C1 brings
         // the third number back to 0 and leaves the fourth at 2.
         EXPECT_EQ(r.Nombre3, 0) << "C1: no B180, no third limit";
         EXPECT_EQ(r.Nombre4, 2) << "the second pair taken from the first";
         EXPECT_TRUE(r.Droits1[152]) << "C1: A61 gives A152";
         EXPECT_EQ(g.Droits[GCM_VIESCOLAIRE], ConvertirDroitsSCOAvant4001(LSCO));
       }},
      {"4.0.0.1: the timetable block masked only, the last school-life conversion",
       {4, 0, 0, 1},
       {LAdmin, {u"Modification", GA_Modif, Bloc({61, 99}, {64, 68}), LSCO}},
       [&](TBaseXiUTI* b) {
         const TypeGroupeUtilisateurs& g = Groupe(b, u"Modification");
         TypeDroitsKIV e = Lu(Bloc({61, 99}, {64, 68}), GA_Modif);
         // The same expectation as for the direct call of the interventions, now reached through a
         // whole file: read and written for its kind, with no right added.
         EXPECT_EQ(g.Droits[GCM_KIV], EcrireDroitsKIV(e, GA_Modif));
         EXPECT_EQ(g.Droits[GCM_VIESCOLAIRE], ConvertirDroitsSCOAvant4002(LSCO));
         // If the conversion left this set unchanged, the comparison above could not tell whether
         // it had run.
         EXPECT_NE(ConvertirDroitsSCOAvant4002(LSCO), LSCO) << "the conversion shows";
       }},
      {"4.0.0.2: nothing converted, empty arrays kept",
       {4, 0, 0, 2},
       {LAdmin, {u"Modification", GA_Modif, L72, LSCO}, {u"Vide", GA_Consult, {}, {}}},
       [&](TBaseXiUTI* b) {
         const TypeGroupeUtilisateurs& g = Groupe(b, u"Modification");
         // Compared with the 72 bytes themselves: in a file of the current version the block is
         // neither masked nor brought to 80 bytes.
         EXPECT_EQ(g.Droits[GCM_KIV], L72);
         EXPECT_EQ(g.Droits[GCM_VIESCOLAIRE], LSCO);
         // Unlike in an older file, an empty array is kept as a legitimate value and receives no
         // defaults.
         EXPECT_TRUE(Groupe(b, u"Vide").Droits[GCM_KIV].empty());
         EXPECT_TRUE(Groupe(b, u"Vide").Droits[GCM_VIESCOLAIRE].empty());
       }},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(c.Nom);
    // One user assigned to the file's server is enough here; the accounts have their own test
    // below.
    TBaseXiUTI* b = LireBase(Fichier(c.Version, c.Groupes, {{u"mdurand", true}}));
    ASSERT_TRUE(b);
    // The group was stored with LAdmin's values in all four files, including the current one where
    // other groups are left alone.
    EXPECT_EQ(Groupe(b, u"Administration").Droits, Defauts(GA_Admin)) << "whatever the version";
    c.Verifier(b);
  }
}

// The accounts after the read: the obsolete ones of a file older than 2,
// the users without assignment on the current data server, and the purge
// skipped, journalled, when it would take every user.
TEST_F(LectureFichierAncienTest, LesComptesApresLaLecture) {
  const std::vector<TGroupeFichier> LGroupes = {{u"Profs", GA_Modif, {}, {}}};
  // "ENT" and "SSO" are assigned, so the purge of unassigned users cannot take them; "sans" is the
  // one account it can remove.
  const std::vector<TUtilisateurFichier> LUtilisateurs = {
      {u"affecte", true}, {u"sans", false}, {u"ENT", true}, {u"SSO", true}};
  // The file older than 2 does name a data server, yet the message expected speaks of one created
  // at the read: "sans" is therefore kept, while the obsolete accounts go all the same. In the
  // file without server, nobody goes.
  const struct {
    const char* Nom;
    TypeVersion Version;
    const char16_t* Serveur;
    bool Purge;           // "sans" goes
    bool Obsoletes;       // "ENT" and "SSO" go
    const char* Journal;  // the skip journalled
  } LCas[] = {
      {"current file", {4, 0, 0, 2}, CNomSystemeMonoServeur, true, false, nullptr},
      {"a file older than 2",
       {1, 5, 0, 0},
       CNomSystemeMonoServeur,
       false,
       true,
       "créé à la lecture"},
      {"a file of no data server", {4, 0, 0, 2}, u"", false, false, "créé à la lecture"},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(c.Nom);
    // Emptied before the read, so that a message of the preceding case cannot satisfy the check at
    // the end of this one.
    Journaux->Lignes.clear();
    TBaseXiUTI* b = LireBase(Fichier(c.Version, LGroupes, LUtilisateurs, c.Serveur));
    ASSERT_TRUE(b);
    TXiUtilisateur* u = b->Utilisateurs();
    // Shows that the accounts of the file did arrive; otherwise the absence of the others would
    // also be explained by an empty read.
    EXPECT_NE(u->GetUtilisateurParLoginEnClair(u"affecte"), 0u) << "read";
    // A lookup by login returns 0 for an account that does not exist, so the comparison holds in
    // both directions: gone when the purge is expected, present when it is not.
    EXPECT_EQ(u->GetUtilisateurParLoginEnClair(u"sans") == 0, c.Purge);
    EXPECT_EQ(u->GetUtilisateurParLoginEnClair(u"ENT") == 0, c.Obsoletes);
    EXPECT_EQ(u->GetUtilisateurParLoginEnClair(u"SSO") == 0, c.Obsoletes);
    EXPECT_NE(u->NumeroSuperviseur(), 0u);
    EXPECT_NE(u->NumeroInvite(), 0u);
    // Null means that nothing is checked about the journal, not that it must be empty.
    if (c.Journal) {
      EXPECT_TRUE(Journalise(c.Journal));
    }
  }
}

}  // namespace test_interventions_base_utilisateurs
}  // namespace tessaron
