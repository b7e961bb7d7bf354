// Users-base files written by earlier versions: each older stored form read
// from a file that a test writer base produces in that form, the server
// profiles of files below 4 in single- and multi-server mode, the rights of
// older groups, the interventions, and the trailers of the server tables.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "database/ChiffrementCorva.h"
#include "database/NetBaseUTI.h"
#include "database/tests/BaseUTIAncienneEssai.h"
#include "essais/DossierEssai.h"
#include "essais/NetBaseTransEssai.h"
#include "foundation/noyau/Flux.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/objets/JournauxEvenements.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/services/InvocateurMultiple.h"
#include "foundation/systeme/CryptographieMS.h"
#include "foundation/systeme/CvPath.h"

namespace tessaron {
namespace test_formes_anciennes_uti {

using namespace essai;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

std::string MessagesFA(IResultat* r) {
  if (!r) return {};
  std::string s = VersUtf8(r->GetMessage());
  for (const auto& f : r->GetResultats()) s += "{" + MessagesFA(f.get()) + "}";
  return s;
}

// Records what the users base asks of its interventions: administrators get
// {0xAD} in both slots, converted rights get 0xC0 appended to each filled slot.
class TInterventionsEssaiFA : public TObjetInterfacable,
                              public virtual IInterventionsBaseUtilisateurs {
 public:
  TS_CLASSE(TInterventionsEssaiFA, TObjetInterfacable)
  TS_INTERFACES(IInterventionsBaseUtilisateurs)
  TInterventionsEssaiFA() : TObjetInterfacable(true) {}
  void CorrigerGroupeAdministration(IInfosNetBase* i, TypeGroupeUtilisateurs& g) override {
    EXPECT_NE(i, nullptr);
    g.Droits[GCM_KIV] = g.Droits[GCM_VIESCOLAIRE] = {0xAD};
    ++Administrateurs;
  }
  void ConvertirDroitsGroupe(IInfosNetBase* i, TypeGroupeUtilisateurs& g) override {
    EXPECT_NE(i, nullptr);
    for (auto c : {GCM_KIV, GCM_VIESCOLAIRE})
      if (!g.Droits[c].empty()) g.Droits[c].push_back(0xC0);
    ++Conversions;
  }
  void NettoyerApresLecture(const TypeVersion& v) override { Versions.push_back(v); }
  int Administrateurs = 0;
  int Conversions = 0;
  std::vector<TypeVersion> Versions;
};

// The content written to the older files: two data servers (profiles below
// 4), a Live@edu account, two users, a consultation group and three
// assignments.
void RemplirFA(TBaseXiUTI* x) {
  TypeVoviVev v;
  v.Email = u"compte@exemple.fr";
  const uint32_t nv = x->VoviVev()->CreerArticle(v);
  uint32_t nd[2];
  const char16_t* LNoms[] = {u"Alpha", u"Beta"};
  for (int i = 0; i < 2; ++i) {
    TypeServeurDonnees d;
    d.GUID = i ? u"{B}" : u"{A}";
    d.NomSysteme = LNoms[i];
    d.ParametresPublication.PortTcpEcoute = i ? u"49301" : u"49300";
    d.ParametresPublication.NomMachineLocal = i ? u"poste-b" : u"poste-a";
    nd[i] = x->ServeursDonnees()->CreerArticle(d);
  }
  uint32_t nu[2];
  const char16_t* LLogins[] = {u"PÉlan", u"mdurand"};
  for (int i = 0; i < 2; ++i) {
    TypeUtilisateur u;
    x->Utilisateurs()->ValeursParDefaut(u);
    u.Civilite = u"M.";
    u.Nom = i ? u"Durand" : u"Élan";
    u.Prenom = u"Paul";
    u.LoginUtilisateur.SetEnClair(LLogins[i]);
    u.MotDePasse.SetEnClair(i ? u"x" : u"secret12");
    u.MDPModifiable = true;
    u.Email = u"p@exemple.fr";
    u.NumTelephoneFixe = u"01";
    u.IdentifiantLDAP = u"ldap";
    u.IdentifiantCAS = u"cas";
    u.NumeroVoviVev = i ? 0 : nv;
    nu[i] = x->Utilisateurs()->CreerArticle(u);
  }
  TypeGroupeUtilisateurs g;
  x->Groupes()->ValeursParDefaut(g);
  g.Nom = u"Consultation";
  g.Autorisations = GA_Consult;
  g.Droits[GCM_KIV] = {1, 2, 3};
  g.Droits[GCM_VIESCOLAIRE] = {7};
  g.DeconnexionAuto = true;
  g.DelaiDeconnexion = 600;
  const uint32_t ng = x->Groupes()->CreerArticle(g);
  for (auto [d, u] : {std::pair{0, 0}, std::pair{1, 1}, std::pair{1, 0}}) {
    TypeAffectationUtilisateur a;
    a.NumeroServeurDonnees = nd[d];
    a.NumeroUtilisateur = nu[u];
    a.NumeroGroupeUtilisateurs = ng;
    x->Affectations()->CreerArticle(a);
  }
}

class NetBaseUTIFormesAnciennes : public essai::DossierEssai {
 protected:
  void SetUp() override {
    DossierEssai::SetUp();
    DeclarerEcrivainsFA();
    FJournaux.Ajouter(IJournauxEvenements::IID, Journaux);
  }

  // The file of RemplirFA's content as version AVersion of product AProduit wrote it.
  void EcrireFichierAncien(const TypeVersion& AVersion, TypeProduitCorvalis AProduit = PCV_KIV) {
    Fichier = CheminU("ancien-" + std::to_string(++FNumeroFichier) + ".profils");
    IPtr<IErreur> e;
    const std::vector<uint8_t> o = essai::OctetsFichierUTIAncien(AVersion, AProduit, RemplirFA, e);
    EXPECT_FALSE(e) << MessagesFA(e.get());
    Ecrire(VersUtf8(TPath::ExtractFileName(Fichier)), std::string(o.begin(), o.end()));
  }

  // A users base of the program, reading the file.
  struct TLecteur {
    TBaseXiUTI* Xi = CreerNonCompte<TBaseXiUTI>(0, 0u);
    TGestionnaireInvocateursMultiples Notif;
    IPtr<TNetBaseUTI> Net;
    IPtr<TInterventionsEssaiFA> Interventions = Nouveau<TInterventionsEssaiFA>();
    explicit TLecteur(bool AMonoServeur = false, TypeProduitCorvalis AProduit = PCV_KIV) {
      Net = Nouveau<TNetBaseUTI>(
          0u, Xi, 0u, IPtr<IPersonnalisationNetBase>(Nouveau<TPersonnalisationBaseUTI>()), &Notif);
      Net->ConfigurerProduit(AProduit, 2, 0xFFFF);
      Net->SetInterventions(Interventions);
      Xi->ServeursDonnees()->SetModeMonoServeur(AMonoServeur);
    }
    ~TLecteur() {
      Net = nullptr;
      Xi->Detruire();
    }
    void Lire(const UString& AFichier) {
      IPtr<IErreur> e;
      try {
        Net->LireBaseDepuisFichiers(AFichier, {}, e, nullptr, nullptr, {}, nullptr);
      } catch (const Exception&) {
        ADD_FAILURE() << MessagesFA(e.get());
        throw;
      }
      ASSERT_FALSE(e) << MessagesFA(e.get());
    }
    const TypeUtilisateur& Utilisateur(const char16_t* ALogin) {
      const uint32_t n = Xi->Utilisateurs()->GetUtilisateurParLoginEnClair(ALogin);
      EXPECT_NE(n, 0u) << VersUtf8(ALogin);
      static const TypeUtilisateur LVide;
      return n ? *static_cast<const TypeUtilisateur*>(Xi->Utilisateurs()->Enregistrement(n))
               : LVide;
    }
    const TypeGroupeUtilisateurs& Groupe(const char16_t* ANom) {
      const uint32_t n = Xi->Groupes()->GetGroupeParNom(ANom);
      EXPECT_NE(n, 0u) << VersUtf8(ANom);
      static const TypeGroupeUtilisateurs LVide;
      return n ? *static_cast<const TypeGroupeUtilisateurs*>(Xi->Groupes()->Enregistrement(n))
               : LVide;
    }
    // "serveur/login" of each assignment.
    std::vector<std::string> Affectations() {
      std::vector<std::string> r;
      for (uint32_t n : Xi->Affectations()->GetNumerosArticles()) {
        const auto& a =
            *static_cast<const TypeAffectationUtilisateur*>(Xi->Affectations()->Enregistrement(n));
        const auto& d = *static_cast<const TypeServeurDonnees*>(
            Xi->ServeursDonnees()->Enregistrement(a.NumeroServeurDonnees));
        const auto& u = *static_cast<const TypeUtilisateur*>(
            Xi->Utilisateurs()->Enregistrement(a.NumeroUtilisateur));
        r.push_back(VersUtf8(d.NomSysteme + u"/" + u.LoginUtilisateur.GetEnClair()));
      }
      std::sort(r.begin(), r.end());
      return r;
    }
  };

  bool Journalise(const char* ATexte) const {
    for (const UString& l : Journaux->Lignes)
      if (VersUtf8(l).find(ATexte) != std::string::npos) return true;
    return false;
  }

  UString Fichier;
  int FNumeroFichier = 0;
  IPtr<essai::TJournauxTransEssai> Journaux = Nouveau<essai::TJournauxTransEssai>();
  TInscriptionExtensions FJournaux;
};

// The users of each older form: Nom from NomUtilisateur below 3.0.2, the
// login and password converted from the hexadecimal older forms (mode 1),
// the Live@edu account from 3.0.2.
TEST_F(NetBaseUTIFormesAnciennes, LesUtilisateursDeChaqueFormeAncienne) {
  struct TCas {
    TypeVersion Version;
    bool Complet;  // Civilite, Prenom, telephones and CAS kept
    bool VoviVev;  // the account reference kept
  };
  const TCas LCas[] = {
      {{3, 0, 0, 7}, false, false},
      {{3, 0, 1, 0}, false, true},
      {{3, 0, 2, 4}, true, true},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(VersUtf8(c.Version.EnChaine()));
    EcrireFichierAncien(c.Version);
    int32_t LNombre = 0;
    {
      TLecteur b;
      b.Lire(Fichier);
      const TypeUtilisateur& u = b.Utilisateur(u"pélan");
      EXPECT_EQ(u.Nom, u"Élan");
      EXPECT_EQ(u.Civilite, c.Complet ? u"M." : u"");
      EXPECT_EQ(u.Prenom, c.Complet ? u"Paul" : u"");
      EXPECT_EQ(u.NumTelephoneFixe, c.Complet ? u"01" : u"");
      EXPECT_EQ(u.IdentifiantCAS, c.Complet ? u"cas" : u"");
      EXPECT_EQ(u.IdentifiantLDAP, u"ldap");
      EXPECT_EQ(u.Email, u"p@exemple.fr");
      EXPECT_TRUE(u.MDPModifiable);
      EXPECT_EQ(u.LoginUtilisateur.GetEnClair(), u"PÉlan");
      EXPECT_EQ(u.LoginUtilisateur.FModeComparaison, 1u);
      EXPECT_EQ(u.MotDePasse.GetEnClair(), u"secret12");
      EXPECT_EQ(u.NumeroVoviVev != 0, c.VoviVev);
      EXPECT_EQ(b.Utilisateur(u"mdurand").MotDePasse.GetEnClair(), u"x");
      // The interventions hear the version of the file read.
      EXPECT_THAT(b.Interventions->Versions, ElementsAre(c.Version));
      // Converted once: written again in the current forms and read back alike.
      IPtr<IErreur> e;
      b.Net->EnregistrerBase({}, e, 0, nullptr);
      ASSERT_FALSE(e) << MessagesFA(e.get());
      LNombre = b.Xi->Utilisateurs()->NbArticles();
    }
    TLecteur b2;
    b2.Lire(Fichier);
    EXPECT_EQ(b2.Utilisateur(u"PÉlan").Nom, u"Élan");
    EXPECT_EQ(b2.Utilisateur(u"PÉlan").MotDePasse.GetEnClair(), u"secret12");
    EXPECT_EQ(b2.Xi->Utilisateurs()->NbArticles(), LNombre);
    EXPECT_THAT(b2.Interventions->Versions, ElementsAre(TypeVersion{4, 0, 0, 2}));
    // A file of the program's version: the administrators' rights are given
    // again, no other group's are converted.
    EXPECT_GE(b2.Interventions->Administrateurs, 1);
    EXPECT_EQ(b2.Interventions->Conversions, 0);
  }
}

// The groups of the older forms: an administration group gets both
// connections and the interventions' rights; another group gets its one set
// of rights in the slot of the product that wrote the file, then converted.
TEST_F(NetBaseUTIFormesAnciennes, LesGroupesSelonLeProduitEtLesInterventions) {
  struct TCas {
    TypeVersion Version;
    TypeProduitCorvalis Produit;
    bool ConnexionKIV, ConnexionVS;
    std::vector<uint8_t> DroitsKIV, DroitsVS;
  };
  const TCas LCas[] = {
      {{3, 0, 0, 1}, PCV_KIV, true, false, {1, 2, 3, 0xC0}, {}},
      {{3, 0, 0, 1}, PCV_QT, true, false, {1, 2, 3, 0xC0}, {}},
      {{3, 0, 0, 1}, PCV_NEBRIX, false, true, {}, {1, 2, 3, 0xC0}},
      // Below 4.0.0: Droits holds the school-life rights, DroitsKIV the timetable's.
      {{3, 9, 0, 1}, PCV_KIV, true, false, {1, 2, 3, 0xC0}, {7, 0xC0}},
      {{3, 9, 0, 1}, PCV_NEBRIX, false, true, {1, 2, 3, 0xC0}, {7, 0xC0}},
      {{3, 9, 0, 1}, PCV_QT, true, false, {7, 0xC0}, {}},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(VersUtf8(c.Version.EnChaine()) + " produit " + std::to_string(c.Produit));
    EcrireFichierAncien(c.Version, c.Produit);
    TLecteur b(false, c.Produit);
    b.Lire(Fichier);
    const TypeGroupeUtilisateurs& g = b.Groupe(u"Consultation");
    EXPECT_EQ(g.Autorisations, GA_Consult);
    EXPECT_EQ(g.ConnexionAutorisee[GCM_KIV], c.ConnexionKIV);
    EXPECT_EQ(g.ConnexionAutorisee[GCM_VIESCOLAIRE], c.ConnexionVS);
    EXPECT_EQ(g.Droits[GCM_KIV], c.DroitsKIV);
    EXPECT_EQ(g.Droits[GCM_VIESCOLAIRE], c.DroitsVS);
    EXPECT_TRUE(g.DeconnexionAuto);
    EXPECT_EQ(g.DelaiDeconnexion, 600u);
    const TypeGroupeUtilisateurs& a = b.Groupe(CNomGroupeAdministration);
    EXPECT_EQ(a.Autorisations, GA_Admin);
    EXPECT_TRUE(a.ConnexionAutorisee[GCM_KIV]);
    EXPECT_TRUE(a.ConnexionAutorisee[GCM_VIESCOLAIRE]);
    EXPECT_EQ(a.Droits[GCM_KIV], std::vector<uint8_t>{0xAD});
    EXPECT_GE(b.Interventions->Administrateurs, 1);
  }
}

// A file below 4 with two server profiles. Single-server mode: the first
// profile is the single data server, the second is skipped, and so is every
// assignment of the file (journalled with their count). Multi-server mode:
// two data servers with distinct new GUIDs, the assignments translated.
TEST_F(NetBaseUTIFormesAnciennes, LesProfilsServeurEnModesMonoEtMultiServeur) {
  EcrireFichierAncien({3, 5, 0, 1});
  {
    TLecteur b(true);
    b.Lire(Fichier);
    ASSERT_EQ(b.Xi->ServeursDonnees()->NbArticles(), 1);
    const uint32_t n = b.Xi->ServeursDonnees()->GetServeurDonneesUnique();
    ASSERT_NE(n, 0u);
    EXPECT_EQ(static_cast<const TypeServeurDonnees*>(b.Xi->ServeursDonnees()->Enregistrement(n))
                  ->NomSysteme,
              CNomSystemeMonoServeur);
    EXPECT_TRUE(b.Affectations().empty());
    EXPECT_TRUE(Journalise("3 affectation(s)"));
    EXPECT_EQ(b.Xi->Utilisateurs()->NbArticles(), 4);
  }
  Journaux->Lignes.clear();
  TLecteur b;
  b.Lire(Fichier);
  ASSERT_EQ(b.Xi->ServeursDonnees()->NbArticles(), 2);
  std::vector<UString> LGuids;
  for (uint32_t n : b.Xi->ServeursDonnees()->GetNumerosArticles()) {
    const auto& d =
        *static_cast<const TypeServeurDonnees*>(b.Xi->ServeursDonnees()->Enregistrement(n));
    EXPECT_EQ(d.NomPublie, d.NomSysteme);
    EXPECT_EQ(d.ParametresPublication.PortTcpEcoute,
              d.NomSysteme == u"Alpha" ? u"49300" : u"49301");
    EXPECT_EQ(d.ParametresPublication.NomMachineLocal,
              d.NomSysteme == u"Alpha" ? u"poste-a" : u"poste-b");
    EXPECT_NE(d.GUID, u"{A}");
    EXPECT_EQ(d.GUID.size(), 38u);
    LGuids.push_back(d.GUID);
  }
  EXPECT_NE(LGuids[0], LGuids[1]);
  EXPECT_THAT(b.Affectations(), ElementsAre("Alpha/PÉlan", "Beta/PÉlan", "Beta/mdurand"));
  EXPECT_FALSE(Journalise("affectation"));
}

// A damaged older file: an invalid hexadecimal login abandons the read, and
// the base stays closed.
TEST_F(NetBaseUTIFormesAnciennes, UnLoginHexadecimalInvalideAbandonneLaLecture) {
  auto LAvant = TEcrivainUtilisateur_3_0_1::Ecrire;
  TEcrivainUtilisateur_3_0_1::Ecrire = [LAvant](TBaseXiUTI& b, const TypeUtilisateur& m,
                                                TypeNetUtilisateurAvant_3_0_1& s) {
    LAvant(b, m, s);
    if (m.Nom == u"Durand") s.LoginUtilisateurHexa = u"0G12";
  };
  EcrireFichierAncien({3, 0, 0, 7});
  TLecteur b;
  IPtr<IErreur> e;
  EXPECT_THROW(b.Net->LireBaseDepuisFichiers(Fichier, {}, e, nullptr, nullptr, {}, nullptr),
               EExceptionAbandonLecture);
  EXPECT_THAT(MessagesFA(e.get()), HasSubstr("Valeur héxadécimale incorrecte"));
  EXPECT_FALSE(b.Net->EstChargee());
}

// --- Trailers of the server tables.

struct TBaseEtatsFA {
  TBaseXiUTI* Xi = CreerNonCompte<TBaseXiUTI>(0, 0u);
  TGestionnaireInvocateursMultiples Notif;
  IPtr<TNetBaseUTI> Net;
  TBaseEtatsFA() {
    Net = Nouveau<TNetBaseUTI>(
        0u, Xi, 0u, IPtr<IPersonnalisationNetBase>(Nouveau<TPersonnalisationBaseUTI>()), &Notif);
    IPtr<IErreur> e;
    Net->TerminerLecture(nullptr, true, e);
  }
  ~TBaseEtatsFA() {
    Net = nullptr;
    Xi->Detruire();
  }
  uint32_t Serveur(const char16_t* ANom, TypeEtatServeur AEtat) {
    TypeServeurDonnees d;
    d.GUID = d.NomSysteme = ANom;
    d.Etat = AEtat;
    return Xi->ServeursDonnees()->CreerArticle(d);
  }
  TypeEtatServeur Etat(uint32_t n) {
    return static_cast<const TypeServeurDonnees*>(Xi->ServeursDonnees()->Enregistrement(n))->Etat;
  }
};

std::vector<uint8_t> EtatsFA(TBaseEtatsFA& b) {
  TMemoryStream f;
  auto w = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &f);
  b.Net->EcrireEtatsServeurs(w.get());
  return f.Octets();
}

void LireEtatsFA(TBaseEtatsFA& b, const std::vector<uint8_t>& AOctets) {
  TMemoryStream f;
  f.Octets() = AOctets;
  f.SetPosition(0);
  auto r = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &f);
  b.Net->LireEtatsServeurs(r.get());
}

TEST(EtatsServeursUTI, MarqueurNombreEtServeurAbsent) {
  TBaseEtatsFA s;
  const uint32_t a = s.Serveur(u"A", ES_EnService);
  const uint32_t c = s.Serveur(u"C", ES_Lance);
  const std::vector<uint8_t> LOctets = EtatsFA(s);
  // Marker, count 2, two (Ident, state), then the secondary servers' marker and count 0.
  ASSERT_EQ(LOctets.size(), 8u + 16u + 8u);
  EXPECT_EQ(std::vector<uint8_t>(LOctets.begin(), LOctets.begin() + 8),
            (std::vector<uint8_t>{0x04, 0x03, 0x02, 0x01, 2, 0, 0, 0}));

  {
    // The receiver lacks the first server: its state is read and ignored,
    // and the next one still lands on its own server.
    TBaseEtatsFA r;
    r.Serveur(u"X", ES_Arrete);  // Ident 1 taken, then deleted below
    const uint32_t c2 = r.Serveur(u"C", ES_Arrete);
    r.Xi->ServeursDonnees()->Supprimer(r.Xi->ServeursDonnees()->GetNumeroParIdent(1));
    r.Serveur(u"D", ES_Arrete);  // Ident 3: not in the trailer
    ASSERT_EQ(r.Xi->ServeursDonnees()->NbArticles(), 2);
    LireEtatsFA(r, LOctets);
    EXPECT_EQ(r.Etat(c2), ES_Lance);
  }

  struct TCas {
    size_t Position;
    uint8_t Valeur;
    const char* Message;
  };
  const TCas LCas[] = {{0, 0x05, "décalage"}, {4, 3, "décalage entre nombre d'articles"}};
  for (const TCas& k : LCas) {
    SCOPED_TRACE(k.Message);
    std::vector<uint8_t> o = LOctets;
    o[k.Position] = k.Valeur;
    TBaseEtatsFA r;
    r.Serveur(u"A", ES_Arrete);
    r.Serveur(u"C", ES_Arrete);
    try {
      LireEtatsFA(r, o);
      ADD_FAILURE();
    } catch (const Exception& e) {
      EXPECT_EQ(VersUtf8(e.Message()), k.Message);
    }
  }
  (void)a;
  (void)c;
}

}  // namespace test_formes_anciennes_uti
}  // namespace tessaron
