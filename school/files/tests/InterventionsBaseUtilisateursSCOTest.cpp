// The interventions on the server's users base while its file is read: the
// rights of the groups by the version of the file, and the accounts deleted
// after the read (with the two cases where the purge would take every user
// and is skipped).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "database/BaseXiUTI.h"
#include "school/files/ImplInterventionBaseUtilisateursSCO.h"
#include "school/model/people/ImplInitialisationDroitBUDeSCO.h"

namespace tessaron {
namespace test_interventions_base_utilisateurs {

// What the interventions ask of the stored form: its file's version.
class TInfosVersionEssai : public TObjetInterfacable, public virtual IInfosNetBase {
 public:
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

std::vector<uint8_t> Bloc(std::initializer_list<int> A, std::initializer_list<int> B,
                          int32_t ANombre1 = 52, int32_t ANombre2 = 52) {
  TypeDroitsKIV r;
  for (int d : A) r.Droits1.set(static_cast<size_t>(d));
  for (int d : B) r.Droits2.set(static_cast<size_t>(d));
  r.Nombre1 = r.Nombre3 = ANombre1;
  r.Nombre2 = r.Nombre4 = ANombre2;
  std::vector<uint8_t> o(CTailleDroitsKIV, 0);
  const std::vector<uint8_t> a = EnsembleVersOctets(r.Droits1), b = EnsembleVersOctets(r.Droits2);
  std::copy(a.begin(), a.end(), o.begin());
  std::copy(b.begin(), b.end(), o.begin() + 32);
  for (int i = 0; i < 4; ++i) {
    const int32_t n = i % 2 == 0 ? ANombre1 : ANombre2;
    for (int k = 0; k < 4; ++k) o[64 + 4 * i + k] = static_cast<uint8_t>(n >> (8 * k));
  }
  return o;
}

TypeDroitsKIV Lu(const std::vector<uint8_t>& AOctets, TypeGenreAutorisation AAutorisation) {
  TypeDroitsKIV r;
  LireDroitsKIV(r, AAutorisation, AOctets);
  return r;
}

std::vector<uint8_t> SetVieScolaire(std::initializer_list<int> ADroits) {
  TypeEnsembleDroitsKIV s;
  for (int d : ADroits) s.set(static_cast<size_t>(d));
  return EnsembleVersOctets(s);
}

class InterventionsBaseUtilisateursSCOTest : public ::testing::Test {
 protected:
  InterventionsBaseUtilisateursSCOTest() {
    Base = CreerNonCompte<TBaseXiUTI>(0, 0u);
    Base->InitialiserNouvelleBase();
    Droits = Nouveau<TInitialisationDroitBUDeSCO>();
    Interventions = Nouveau<TInterventionsBaseUtilisateursSCO>(Base, Droits);
  }
  ~InterventionsBaseUtilisateursSCOTest() override {
    Interventions = nullptr;
    Base->Detruire();
  }
  TypeDroitsGenreClientMetier Defauts(TypeGenreAutorisation a) {
    TypeDroitsGenreClientMetier d;
    Droits->GetDroitsParDefaut(a, d);
    return d;
  }
  TypeGroupeUtilisateurs Groupe(TypeGenreAutorisation a, std::vector<uint8_t> AKIV,
                                std::vector<uint8_t> ASCO) {
    TypeGroupeUtilisateurs g;
    g.Nom = u"Groupe";
    g.Autorisations = a;
    g.Droits[GCM_KIV] = std::move(AKIV);
    g.Droits[GCM_VIESCOLAIRE] = std::move(ASCO);
    return g;
  }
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
  TypeGroupeUtilisateurs g = Groupe(GA_Admin, Bloc({}, {}, 1, 1), SetVieScolaire({}));
  Interventions->CorrigerGroupeAdministration(nullptr, g);
  const TypeDroitsGenreClientMetier d = Defauts(GA_Admin);
  EXPECT_EQ(g.Droits[GCM_KIV], d[GCM_KIV]);
  EXPECT_EQ(g.Droits[GCM_VIESCOLAIRE], d[GCM_VIESCOLAIRE]);
  EXPECT_FALSE(d[GCM_KIV].empty());
}

// The rights of a group by the version of its file.
TEST_F(InterventionsBaseUtilisateursSCOTest, LesDroitsSelonLaVersionDuFichier) {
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
         const TypeDroitsKIV r = Lu(g.Droits[GCM_KIV], GA_Modif);
         for (int b : {81, 167, 177, 168, 169}) {
           ASSERT_TRUE(Lu(Bloc({}, {b}), GA_Modif).Droits2[b]) << "the kind allows B" << b;
           EXPECT_FALSE(r.Droits2[b]) << "B" << b;
         }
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
         const TypeDroitsKIV LPermis = Lu(Bloc({61, 152}, {64, 198, 138}), GA_Modif);
         ASSERT_TRUE(LPermis.Droits1[152] && LPermis.Droits2[198] && LPermis.Droits2[138]);
         const TypeDroitsKIV r = Lu(g.Droits[GCM_KIV], GA_Modif);
         EXPECT_TRUE(r.Droits1[152]) << "A61 gives A152";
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
    EXPECT_EQ(g.Droits[GCM_KIV].size(), CTailleDroitsKIV);
    c.Verifier(g);
  }
}

// The older 72-byte block: its second pair of week numbers is the first,
// and it is written back as 80 bytes.
TEST_F(InterventionsBaseUtilisateursSCOTest, LeBlocDe72OctetsRevientEn80) {
  std::vector<uint8_t> LAncien = Bloc({}, {}, 40, 2);
  LAncien.resize(CTailleDroitsKIVAncienne);
  TypeGroupeUtilisateurs g = Groupe(GA_Modif, LAncien, SetVieScolaire({}));
  Convertir({4, 0, 0, 1}, g);
  ASSERT_EQ(g.Droits[GCM_KIV].size(), CTailleDroitsKIV);
  const TypeDroitsKIV r = Lu(g.Droits[GCM_KIV], GA_Modif);
  EXPECT_EQ(r.Nombre1, 40);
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
  uint32_t Utilisateur(const char16_t* ANom, const char16_t* ALogin) {
    TypeUtilisateur r;
    Base->Utilisateurs()->ValeursParDefaut(r);
    r.Nom = ANom;
    r.LoginUtilisateur.SetEnClair(ALogin);
    return Base->Utilisateurs()->CreerArticle(r);
  }
  uint32_t Serveur(const char16_t* ANom) {
    TypeServeurDonnees d;
    d.GUID = d.NomSysteme = ANom;
    return Base->ServeursDonnees()->CreerArticle(d);
  }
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
  const uint32_t LSuperviseur = Base->Utilisateurs()->NumeroSuperviseur();
  const uint32_t LInvite = Base->Utilisateurs()->NumeroInvite();
  ASSERT_NE(LSuperviseur, 0u);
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
    for (uint32_t n : Base->Affectations()->GetNumerosArticles())
      Base->Affectations()->Supprimer(n);
    for (uint32_t n : Base->Utilisateurs()->GetNumerosArticles())
      if (n != LSuperviseur && n != LInvite) Base->Utilisateurs()->Supprimer(n);
    for (uint32_t n : s->GetNumerosArticles()) s->Supprimer(n);
    s->SetServeurDonneesUnique(0);
    s->PrendreServeurUniqueCree();
    const uint32_t LAffecte = Utilisateur(u"Affecte", u"AF");
    const uint32_t LSans = Utilisateur(u"Sans", u"SA");
    const uint32_t LAilleurs = Utilisateur(u"Ailleurs", u"AI");
    const uint32_t LEnt = Utilisateur(u"Espace", u"ENT");
    uint32_t LCourant = 0;
    if (c.Serveurs > 0) {
      LCourant = Serveur(u"MonoServeur");
      s->SetServeurDonneesUnique(LCourant);
      if (c.Cree) s->MarquerServeurUniqueCree();
      Affecter(LCourant, LAffecte);
      Affecter(LCourant, LEnt);
    }
    if (c.Serveurs > 1) Affecter(Serveur(u"Autre"), LAilleurs);

    Interventions->NettoyerApresLecture(c.Version);

    EXPECT_TRUE(Existe(LSuperviseur));
    EXPECT_TRUE(Existe(LInvite));
    EXPECT_EQ(Existe(LAffecte), true);
    EXPECT_EQ(Existe(LSans), !c.Purge);
    EXPECT_EQ(Existe(LAilleurs), !c.Purge);
    EXPECT_EQ(Existe(LEnt), !(c.Version < TypeVersion{2})) << "an obsolete account of an old file";
    if (c.Cree) {
      EXPECT_TRUE(s->ServeurUniqueCree()) << "the mark stays for its owner";
    }
    for (uint32_t n : Base->Affectations()->GetNumerosArticles())
      EXPECT_TRUE(Existe(Base->Affectations()->Article(n).NumeroUtilisateur))
          << "no assignment names a deleted user";
  }
}

}  // namespace test_interventions_base_utilisateurs
}  // namespace tessaron
