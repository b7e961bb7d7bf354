// The import of another users base: one table over the two flags (create,
// update) on the same pair of bases, with the counts of what was written
// and what each record became; a stream that does not read whole imports
// nothing. The other base holds a group and a user found here, groups and
// users missing here, a GA_Admin group and a supervisor-kind user of its
// own, a CAS identifier that a live user holds and Live@edu numbers.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "database/NetBaseUTI.h"
#include "database/XiVoviVev.h"
#include "essais/CanalDroitsEssai.h"
#include "essais/InterlocuteurBoucle.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "invocation/GestionUtilisateurConnecte.h"
#include "invocation/ImplServiceGestionProxies.h"
#include "invocation/NetInvocateurService.h"
#include "service/base/IntfImportBaseUtilisateurs.h"
#include "service/base/ServiceBaseUtilisateurs.h"
#include "service/hosting/ProxiesServicesLocauxUTI.h"

namespace tessaron {
namespace test_import_base_utilisateurs {

TypeLoginChiffre Login(const char16_t* AClair) {
  TypeLoginChiffre l;
  l.SetEnClair(AClair);
  return l;
}

// A users base with its stored form, its initial articles and its list of
// services.
class TPaire {
 public:
  TPaire() {
    Base = CreerNonCompte<TBaseXiUTI>(0, 0u);
    Net = Nouveau<TNetBaseUTI>(0u, Base, 0u,
                               IPtr<IPersonnalisationNetBase>(Nouveau<TPersonnalisationBaseUTI>()),
                               &FNotifications);
    IPtr<IErreur> e;
    Net->TerminerLecture(nullptr, true, e);
    Liste = new TProxiesServicesLocauxUTI(Base);
    Net->SetListeProxies(Liste);
    Serveur = Base->ServeursDonnees()->GetServeurDonneesUnique();
    if (Serveur == 0) {
      TypeServeurDonnees s;
      Base->ServeursDonnees()->ValeursParDefaut(s);
      s.NomSysteme = CNomSystemeMonoServeur;
      s.GUID = u"{mono}";
      Serveur = Base->ServeursDonnees()->CreerArticle(s);
      Base->ServeursDonnees()->SetServeurDonneesUnique(Serveur);
    }
  }
  ~TPaire() {
    Net->SetListeProxies(nullptr);
    Net = nullptr;
    Base->Detruire();
  }
  TPaire(const TPaire&) = delete;
  TPaire& operator=(const TPaire&) = delete;

  uint32_t Groupe(const char16_t* ANom, TypeGenreAutorisation AAutorisation = GA_Modif) {
    TypeGroupeUtilisateurs g;
    Base->Groupes()->ValeursParDefaut(g);
    g.Nom = ANom;
    g.Autorisations = AAutorisation;
    return Base->Groupes()->CreerArticle(g);
  }
  uint32_t Utilisateur(const char16_t* ANom, const char16_t* ALogin) {
    TypeUtilisateur u;
    Base->Utilisateurs()->ValeursParDefaut(u);
    u.Nom = ANom;
    u.LoginUtilisateur = Login(ALogin);
    return Base->Utilisateurs()->CreerArticle(u);
  }
  uint32_t Affecter(uint32_t AServeur, uint32_t AUtilisateur, uint32_t AGroupe) {
    TypeAffectationUtilisateur a;
    Base->Affectations()->ValeursParDefaut(a);
    a.NumeroServeurDonnees = AServeur;
    a.NumeroUtilisateur = AUtilisateur;
    a.NumeroGroupeUtilisateurs = AGroupe;
    return Base->Affectations()->CreerArticle(a);
  }
  template <class F>
  void ChangerUtilisateur(uint32_t n, F&& AChanger) {
    TypeUtilisateur u = Base->Utilisateurs()->Article(n);
    AChanger(u);
    Base->Utilisateurs()->Modifier(n, u);
  }
  template <class F>
  void ChangerGroupe(uint32_t n, F&& AChanger) {
    TypeGroupeUtilisateurs g = Base->Groupes()->Article(n);
    AChanger(g);
    Base->Groupes()->Modifier(n, g);
  }
  // The base as a client sends it.
  std::vector<uint8_t> Flux() {
    TMemoryStream LFlux;
    auto f = Nouveau<TBinaryFormatterWithSize>(ENC_UTF8, false, &LFlux);
    IPtr<IErreur> e;
    Net->Ecrire(f.get(), nullptr, e);
    f.reset();
    return LFlux.Octets();
  }
  uint32_t UtilisateurDeLogin(const char16_t* ALogin) {
    return Base->Utilisateurs()->GetUtilisateurParLoginEnClair(ALogin);
  }
  // Every record of the three tables, as one comparable text.
  std::string Contenu() const {
    std::string t;
    for (uint32_t n : Base->Utilisateurs()->GetNumerosArticles()) {
      const TypeUtilisateur& r = Base->Utilisateurs()->Article(n);
      t += VersUtf8(r.Nom) + "|" + VersUtf8(r.LoginUtilisateur.VersChaine()) + "|" +
           VersUtf8(r.Email) + "|" + VersUtf8(r.IdentifiantCAS) + "|" +
           std::to_string(r.GenreUtilisateur) + std::to_string(r.NumeroVoviVev) + "\n";
    }
    for (uint32_t n : Base->Groupes()->GetNumerosArticles()) {
      const TypeGroupeUtilisateurs& g = Base->Groupes()->Article(n);
      t += VersUtf8(g.Nom) + "|" + std::to_string(g.Autorisations) + "|" +
           std::to_string(g.DelaiDeconnexion) + "|" + std::to_string(g.NumeroVoviVev) + "\n";
    }
    for (uint32_t n : Base->Affectations()->GetNumerosArticles()) {
      const TypeAffectationUtilisateur& a = Base->Affectations()->Article(n);
      t += std::to_string(a.NumeroServeurDonnees) + "," + std::to_string(a.NumeroUtilisateur) +
           "," + std::to_string(a.NumeroGroupeUtilisateurs) + "\n";
    }
    return t;
  }

  TBaseXiUTI* Base = nullptr;
  IPtr<TNetBaseUTI> Net;
  TProxiesServicesLocauxUTI* Liste = nullptr;  // owned by Net
  uint32_t Serveur = 0;

 private:
  TGestionnaireInvocateursMultiples FNotifications;
};

// The temporary bases of the import, as the server's manager makes them.
class TGestionEssai : public TObjetInterfacable, public virtual IGestionNetBaseUtilisateurs {
 public:
  TS_CLASSE(TGestionEssai, TObjetInterfacable)
  TS_INTERFACES(IGestionNetBaseUtilisateurs, IGestionBaseUtilisateurs)
  TGestionEssai() : TObjetInterfacable(true) {}
  TBaseXiUTI* GetBaseUtilisateurs() override { return nullptr; }
  TNetBaseUTI* GetNetBase() override { return nullptr; }
  void GetNomFichier(UString&) override {}
  void SetNomFichier(const UString&) override {}
  void Initialiser() override {}
  void Liberer() override {}
  void CreerBaseUTI(TBaseXiUTI*& ABase, IPtr<TNetBaseUTI>& ANet) override {
    ++Crees;
    ABase = CreerNonCompte<TBaseXiUTI>(1, 0u);
    ABase->ServeursDonnees()->SetModeMonoServeur(true);
    ANet = Nouveau<TNetBaseUTI>(1u, ABase, 0u,
                                IPtr<IPersonnalisationNetBase>(Nouveau<TPersonnalisationBaseUTI>()),
                                &FNotifications);
  }
  int32_t Charger(bool) override { return 0; }
  void EcrireDansFlux(TStream*, bool) override {}
  void LireDepuisFlux(TStream*, bool) override {}
  bool Remplacer(const UString&) override { return false; }
  bool Ecrire() override { return false; }
  void RemplacerDonnees(IFormatter*) override {}
  TStream* GetFluxFichier() override { return nullptr; }
  int Crees = 0;

 private:
  TGestionnaireInvocateursMultiples FNotifications;
};

class ImportBaseUtilisateursTest : public ::testing::Test {
 protected:
  void SetUp() override { FInscription.Ajouter(IGestionNetBaseUtilisateurs::IID, Gestion); }
  // The live base: Durand (ldurand, in "Modification"), Martin (pmartin,
  // CAS "cas-martin").
  static void Preparer(TPaire& l) {
    const uint32_t m = l.Groupe(u"Modification");
    const uint32_t d = l.Utilisateur(u"Durand", u"ldurand");
    const uint32_t p = l.Utilisateur(u"Martin", u"pmartin");
    l.ChangerUtilisateur(p, [](TypeUtilisateur& u) { u.IdentifiantCAS = u"cas-martin"; });
    l.Affecter(l.Serveur, d, m);
  }
  // The other base: "Modification" changed, "Nouveau" (Durand's there),
  // "Isole" (Nouveau's), its administration group renamed "Direction";
  // Durand with an address, Martin's CAS identifier, a portal kind and a
  // Live@edu number; Nouveau (assigned), Seul (assigned elsewhere) and its
  // supervisor under another login.
  static std::vector<uint8_t> FluxImporte() {
    TPaire i;
    // Live@edu accounts of the other base, which name nothing here.
    std::vector<uint32_t> v;
    for (const char16_t* e : {u"a@x", u"b@x", u"c@x"}) {
      TypeVoviVev c;
      i.Base->VoviVev()->ValeursParDefaut(c);
      c.Email = e;
      c.Guid = e;
      v.push_back(i.Base->VoviVev()->CreerArticle(c));
    }
    const uint32_t m = i.Groupe(u"Modification");
    i.ChangerGroupe(m, [&](TypeGroupeUtilisateurs& g) {
      g.DelaiDeconnexion = 60;
      g.NumeroVoviVev = v[0];
    });
    const uint32_t n = i.Groupe(u"Nouveau");
    const uint32_t s = i.Groupe(u"Isole");
    i.ChangerGroupe(i.Base->Groupes()->NumeroGroupeAdministration(),
                    [](TypeGroupeUtilisateurs& g) { g.Nom = u"Direction"; });
    const uint32_t d = i.Utilisateur(u"Durand", u"ldurand");
    i.ChangerUtilisateur(d, [&](TypeUtilisateur& u) {
      u.Email = u"d@lycee.fr";
      u.IdentifiantCAS = u"cas-martin";
      u.GenreUtilisateur = GU_ENT;
      u.NumeroVoviVev = v[1];
    });
    const uint32_t x = i.Utilisateur(u"Nouveau", u"jnouveau");
    i.ChangerUtilisateur(x, [&](TypeUtilisateur& u) { u.NumeroVoviVev = v[2]; });
    const uint32_t y = i.Utilisateur(u"Seul", u"seul");
    i.ChangerUtilisateur(i.Base->Utilisateurs()->NumeroSuperviseur(),
                         [](TypeUtilisateur& u) { u.LoginUtilisateur = Login(u"spr-autre"); });
    TypeServeurDonnees a;
    i.Base->ServeursDonnees()->ValeursParDefaut(a);
    a.NomSysteme = u"Autre";
    a.GUID = u"{autre}";
    const uint32_t LAutre = i.Base->ServeursDonnees()->CreerArticle(a);
    i.Affecter(i.Serveur, d, n);
    i.Affecter(i.Serveur, x, s);
    i.Affecter(LAutre, y, m);
    return i.Flux();
  }
  // The import in a transaction, as a remote call runs; the message raised.
  static UString Importer(TPaire& l, std::vector<uint8_t> AOctets, bool ACreer, bool AMettreAJour,
                          std::vector<uint32_t>& ANombres) {
    ANombres.assign(4, 99);
    TFluxSerialisable LFlux;
    LFlux.WriteBuffer(AOctets.data(), AOctets.size());
    const TFluxSerialisable* p = &LFlux;
    IPtr<ITransactionBase> t = l.Base->DebuterTransaction(0);
    try {
      const IPtr<IResultat> r =
          l.Liste->GetService<IServiceImportBaseUtilisateurs>()->RecupererDonnees(
              p, ACreer, AMettreAJour, ANombres[0], ANombres[1], ANombres[2], ANombres[3]);
      EXPECT_FALSE(r);
      t->Commit();
      return {};
    } catch (const Exception& e) {
      t->Rollback();
      return e.Message();
    }
  }

  IPtr<TGestionEssai> Gestion = Nouveau<TGestionEssai>();

 private:
  TInscriptionExtensions FInscription;
};

TEST_F(ImportBaseUtilisateursTest, LesDeuxDrapeauxDecidentCeQuiEntre) {
  const struct {
    bool Creer, MettreAJour;
    std::vector<uint32_t> Nombres;  // groups created, modified, users created, modified
    std::function<void(TPaire&)> Verifier;
  } LCas[] = {
      {false, false, {0, 0, 0, 0}, {}},
      {true,
       false,
       {2, 0, 1, 0},
       [](TPaire& l) {
         EXPECT_NE(l.Base->Groupes()->GetGroupeParNom(u"Isole"), 0u);
         const uint32_t x = l.UtilisateurDeLogin(u"jnouveau");
         ASSERT_NE(x, 0u);
         EXPECT_EQ(l.Base->Utilisateurs()->Article(x).NumeroVoviVev, 0u);
         const uint32_t a = l.Base->Affectations()->GetAffectation(l.Serveur, x);
         ASSERT_NE(a, 0u);
         EXPECT_EQ(l.Base->Affectations()->Article(a).NumeroGroupeUtilisateurs,
                   l.Base->Groupes()->GetGroupeParNom(u"Isole"));
         // Durand, found and not updated, keeps his group.
         const uint32_t d = l.UtilisateurDeLogin(u"ldurand");
         EXPECT_EQ(l.Base->Affectations()
                       ->Article(l.Base->Affectations()->GetAffectation(l.Serveur, d))
                       .NumeroGroupeUtilisateurs,
                   l.Base->Groupes()->GetGroupeParNom(u"Modification"));
       }},
      {false,
       true,
       {1, 1, 0, 1},
       [](TPaire& l) {
         // "Nouveau" comes in for Durand, who is here; "Isole" does not.
         EXPECT_EQ(l.Base->Groupes()->GetGroupeParNom(u"Isole"), 0u);
         const TypeGroupeUtilisateurs& m =
             l.Base->Groupes()->Article(l.Base->Groupes()->GetGroupeParNom(u"Modification"));
         EXPECT_EQ(m.DelaiDeconnexion, 60u);
         EXPECT_EQ(m.NumeroVoviVev, 0u);
         const uint32_t d = l.UtilisateurDeLogin(u"ldurand");
         const TypeUtilisateur& u = l.Base->Utilisateurs()->Article(d);
         EXPECT_EQ(u.Email, u"d@lycee.fr");
         EXPECT_EQ(u.GenreUtilisateur, GU_Standard) << "a live user keeps his kind";
         EXPECT_EQ(u.IdentifiantCAS, u"") << "Martin's identifier stays his";
         EXPECT_EQ(u.NumeroVoviVev, 0u);
         EXPECT_EQ(l.Base->Affectations()
                       ->Article(l.Base->Affectations()->GetAffectation(l.Serveur, d))
                       .NumeroGroupeUtilisateurs,
                   l.Base->Groupes()->GetGroupeParNom(u"Nouveau"));
         EXPECT_EQ(l.UtilisateurDeLogin(u"jnouveau"), 0u);
       }},
      {true, true, {2, 1, 1, 1}, {}},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(std::to_string(c.Creer) + std::to_string(c.MettreAJour));
    TPaire l;
    Preparer(l);
    const std::string LAvant = l.Contenu();
    std::vector<uint32_t> LNombres;
    EXPECT_EQ(VersUtf8(Importer(l, FluxImporte(), c.Creer, c.MettreAJour, LNombres)), "");
    EXPECT_EQ(LNombres, c.Nombres);
    if (!c.Creer && !c.MettreAJour) {
      EXPECT_EQ(l.Contenu(), LAvant);
    }
    // Never in: the GA_Admin group, the supervisor-kind user, the user
    // assigned elsewhere only.
    EXPECT_EQ(l.Base->Groupes()->GetGroupeParNom(u"Direction"), 0u);
    EXPECT_EQ(l.UtilisateurDeLogin(u"spr-autre"), 0u);
    EXPECT_EQ(l.UtilisateurDeLogin(u"seul"), 0u);
    EXPECT_EQ(l.Base->Utilisateurs()->Article(l.UtilisateurDeLogin(u"pmartin")).IdentifiantCAS,
              u"cas-martin");
    if (c.Verifier) c.Verifier(l);
  }
}

// A stream whose framing holds but whose tables are damaged: the read goes
// through, its errors collected; refused whole all the same.
TEST_F(ImportBaseUtilisateursTest, UnFluxEndommageNImporteRien) {
  const std::vector<uint8_t> LEntier = FluxImporte();
  int LRefus = 0;
  for (size_t LPosition = 40; LPosition + 4 < LEntier.size(); LPosition += 37) {
    std::vector<uint8_t> o = LEntier;
    for (size_t k = 0; k < 4; ++k) o[LPosition + k] ^= 0xA5;
    TPaire l;
    Preparer(l);
    const std::string LAvant = l.Contenu();
    std::vector<uint32_t> LNombres;
    if (Importer(l, o, true, true, LNombres).empty()) continue;
    ++LRefus;
    EXPECT_EQ(l.Contenu(), LAvant) << LPosition;
  }
  EXPECT_GT(LRefus, 0);
}

// A stream whose users' table bears a name this base does not know: the
// read skips it and reports it; the groups alone would come in. Refused
// whole.
TEST_F(ImportBaseUtilisateursTest, UneTableInconnueDuFluxNImporteRien) {
  std::vector<uint8_t> o = FluxImporte();
  const std::string LNom = "AffectationUtilisateur";
  const auto it = std::search(o.begin(), o.end(), LNom.begin(), LNom.end());
  ASSERT_NE(it, o.end());
  *(it + static_cast<std::ptrdiff_t>(LNom.size()) - 1) = 'z';
  TPaire l;
  Preparer(l);
  const std::string LAvant = l.Contenu();
  std::vector<uint32_t> LNombres;
  EXPECT_EQ(VersUtf8(Importer(l, o, true, true, LNombres)),
            "Le flux de la base utilisateurs est illisible : rien n'a été importé");
  EXPECT_EQ(l.Contenu(), LAvant);
}

// A stream cut short, or empty, is refused whole: nothing here changes.
TEST_F(ImportBaseUtilisateursTest, UnFluxTronqueNImporteRien) {
  const std::vector<uint8_t> LEntier = FluxImporte();
  ASSERT_GT(LEntier.size(), 40u);
  for (const size_t LTaille : {LEntier.size() - 1, LEntier.size() / 2, size_t{3}, size_t{0}}) {
    SCOPED_TRACE(LTaille);
    TPaire l;
    Preparer(l);
    const std::string LAvant = l.Contenu();
    std::vector<uint32_t> LNombres;
    const UString m = Importer(l, std::vector<uint8_t>(LEntier.begin(), LEntier.begin() + LTaille),
                               true, true, LNombres);
    EXPECT_FALSE(m.empty());
    EXPECT_EQ(l.Contenu(), LAvant);
  }
}

// Through the dispatch the import is the supervisor's: a caller without
// the right is refused before anything is read; the supervisor's call
// brings the other base in, its counts sent back.
TEST_F(ImportBaseUtilisateursTest, LImportEstAuSuperviseurParLaDistribution) {
  for (const bool LSuperviseur : {false, true}) {
    SCOPED_TRACE(LSuperviseur);
    TPaire l;
    Preparer(l);
    const std::string LAvant = l.Contenu();
    IPtr<TInterlocuteurBoucle> LServeur = Nouveau<TInterlocuteurBoucle>(0);
    IPtr<TInterlocuteurBoucle> LClient =
        Nouveau<TInterlocuteurBoucle>(KTypesDeClientBaseUtilisateurs);
    LServeur->Relier(LClient.get());
    LClient->Relier(LServeur.get());
    LServeur->RecenserListeProxies(l.Liste);
    LServeur->SetContexteSerialisation(l.Net->GetContexteSerialisation());
    LClient->SetContexteSerialisation(l.Net->GetContexteSerialisation());
    std::vector<UString> LDroits{u"Connexion", u"AdministrateurOuSuperviseur"};
    if (LSuperviseur) LDroits.push_back(u"SuperUtilisateur");
    LServeur->SetAutorisationInvocation(Nouveau<essai::TCanalDroitsEssai>(false, LDroits));
    TListeProxiesServicesInvocables LRecus;
    RecupererProxiesDistants(&LRecus,
                             Nouveau<TNetInvocateurService>(LClient, KTypesDeClientBaseUtilisateurs,
                                                            l.Liste->IdentifiantReseau()),
                             LClient->GetGestionnaireInvocateursMultiples());
    {
      IPtr<IServiceImportBaseUtilisateurs> s = LRecus.GetService<IServiceImportBaseUtilisateurs>();
      ASSERT_TRUE(s);
      const std::vector<uint8_t> LOctets = FluxImporte();
      TFluxSerialisable LFlux;
      LFlux.WriteBuffer(LOctets.data(), LOctets.size());
      const TFluxSerialisable* p = &LFlux;
      const int LCrees = Gestion->Crees;
      std::vector<uint32_t> n(4, 99);
      bool LAccepte = true;
      try {
        s->RecupererDonnees(p, true, true, n[0], n[1], n[2], n[3]);
      } catch (const Exception&) {
        LAccepte = false;
      }
      EXPECT_EQ(LAccepte, LSuperviseur);
      EXPECT_FALSE(l.Base->TransactionEnCours());
      if (LSuperviseur) {
        EXPECT_EQ(n, (std::vector<uint32_t>{2, 1, 1, 1}));
        EXPECT_NE(l.UtilisateurDeLogin(u"jnouveau"), 0u);
      } else {
        EXPECT_EQ(l.Contenu(), LAvant);
        EXPECT_EQ(Gestion->Crees, LCrees) << "refused before any read";
      }
    }
    LRecus.Vider();
    LServeur->SetAutorisationInvocation(nullptr);
    LServeur->RetirerListeProxies(l.Liste);
    LClient->GetGestionnaireInvocateursMultiples()->ViderListeProxies();
  }
}

}  // namespace test_import_base_utilisateurs
}  // namespace tessaron
