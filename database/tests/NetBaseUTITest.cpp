// The stored users base and its ".profils" file: the round trip of every
// table (articles, references, Idents and last Idents), the product check of
// the header, damaged files, undecipherable login and password containers,
// and a commit under every failing call and every power cut.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "database/NetBaseUTI.h"
#include "essais/DossierEssai.h"
#include "essais/NetBaseTransEssai.h"
#include "essais/SystemeFichiersEssai.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/objets/JournauxEvenements.h"
#include "foundation/services/InvocateurMultiple.h"

namespace tessaron {
namespace test_net_base_u_t_i {

using ::testing::HasSubstr;

std::string MessagesDe(IResultat* r) {
  if (!r) return {};
  std::string s = VersUtf8(r->GetMessage());
  for (const auto& f : r->GetResultats()) s += "{" + MessagesDe(f.get()) + "}";
  return s;
}

// One users base in memory with its stored form; the stored form goes first.
struct TBaseUTI {
  TBaseXiUTI* Xi = nullptr;
  IPtr<TNetBaseUTI> Net;
  TGestionnaireInvocateursMultiples Notifications;
  explicit TBaseUTI(TypeProduitCorvalis AProduit = PCV_KIV, uint16_t AAcceptes = 0) {
    Xi = CreerNonCompte<TBaseXiUTI>(0, 0u);
    Net = Nouveau<TNetBaseUTI>(0u, Xi, 0u,
                               IPtr<IPersonnalisationNetBase>(Nouveau<TPersonnalisationBaseUTI>()),
                               &Notifications);
    Net->ConfigurerProduit(AProduit, 2, AAcceptes);
  }
  TBaseUTI(const TBaseUTI&) = delete;
  ~TBaseUTI() {
    Net = nullptr;
    Xi->Detruire();
  }
  void Lire(const UString& AFichier, const TypeModesOuverture& AModes = {}) {
    IPtr<IErreur> e;
    Net->LireBaseDepuisFichiers(AFichier, AModes, e, nullptr, nullptr, {}, nullptr);
    ASSERT_FALSE(e) << MessagesDe(e.get());
  }
};

template <class T>
const T& Article(TXiClientServeur<T>* ATable, uint32_t ANumero) {
  return *static_cast<const T*>(ATable->Enregistrement(ANumero));
}

// Every article of every table, by Ident, with its references as Idents
// and its containers in clear, then the last Idents.
std::string Contenu(TBaseXiUTI* b) {
  std::string s;
  auto Ident = [](TXiClientServeur_* t, uint32_t n) {
    return std::to_string(n ? t->GetIdent(n) : 0);
  };
  auto Parcourir = [](TXiClientServeur_* t, auto f) {
    for (uint32_t i = 1; i <= t->DernierIdent(); ++i)
      if (const uint32_t n = t->GetNumeroParIdent(i)) f(n);
  };
  Parcourir(b->VoviVev(), [&](uint32_t n) {
    const TypeVoviVev& r = Article(b->VoviVev(), n);
    s += "V" + std::to_string(r.Ident) + ":" + VersUtf8(r.Email) + "," +
         (r.MotDePasse.FValeurChiffree.empty() ? "" : VersUtf8(r.MotDePasse.GetEnClair())) + "," +
         VersUtf8(r.Guid) + "," + std::to_string(r.Etat) + "," + VersUtf8(r.Details) + ";";
  });
  Parcourir(b->ServeursDonnees(), [&](uint32_t n) {
    const TypeServeurDonnees& r = Article(b->ServeursDonnees(), n);
    s += "D" + std::to_string(r.Ident) + ":" +
         VersUtf8(r.GUID + u"," + r.NomSysteme + u"," + r.NomPublie + u"," + r.FichierBase + u"," +
                  r.ParametresPublication.PortTcpEcoute) +
         "," + std::to_string(r.ParametresPublication.AdressesIPLocale.size()) + ";";
  });
  Parcourir(b->ServeursSecondaires(), [&](uint32_t n) {
    const TypeServeurSecondaire& r = Article(b->ServeursSecondaires(), n);
    s += "S" + std::to_string(r.Ident) + ":" + VersUtf8(r.GUID + u"," + r.NomPublie) + "," +
         std::to_string(r.Genre) + ",D" + Ident(b->ServeursDonnees(), r.NumeroServeurDonnees) +
         "," + (r.ParametresPublication.Chiffre ? "https" : "http") + ";";
  });
  Parcourir(b->Utilisateurs(), [&](uint32_t n) {
    const TypeUtilisateur& r = Article(b->Utilisateurs(), n);
    s += "U" + std::to_string(r.Ident) + ":" + std::to_string(r.GenreUtilisateur) + "," +
         VersUtf8(r.Civilite + u"," + r.Nom + u"," + r.Prenom + u"," +
                  r.LoginUtilisateur.GetEnClair()) +
         "/" + std::to_string(r.LoginUtilisateur.FModeComparaison) + "," +
         VersUtf8(r.MotDePasse.GetEnClair()) + "," + std::to_string(r.MDPModifiable) +
         std::to_string(r.AdminPotentiel) + "," +
         VersUtf8(r.Email + u"," + r.NumTelephoneFixe + u"," + r.NumTelephonePortable + u"," +
                  r.IdentifiantLDAP + u"," + r.IdentifiantCAS) +
         ",V" + Ident(b->VoviVev(), r.NumeroVoviVev) + ";";
  });
  Parcourir(b->Groupes(), [&](uint32_t n) {
    const TypeGroupeUtilisateurs& r = Article(b->Groupes(), n);
    s += "G" + std::to_string(r.Ident) + ":" + VersUtf8(r.Nom) + "," +
         std::to_string(r.Autorisations) + "," + std::to_string(r.ConnexionAutorisee[GCM_KIV]) +
         std::to_string(r.ConnexionAutorisee[GCM_VIESCOLAIRE]) + "," +
         std::to_string(r.Droits[GCM_KIV].size()) + "/" +
         std::to_string(r.Droits[GCM_VIESCOLAIRE].size()) + "," +
         std::to_string(r.DeconnexionAuto) + "," + std::to_string(r.DelaiDeconnexion) + ",V" +
         Ident(b->VoviVev(), r.NumeroVoviVev) + ";";
  });
  Parcourir(b->Affectations(), [&](uint32_t n) {
    const TypeAffectationUtilisateur& r = Article(b->Affectations(), n);
    s += "A" + std::to_string(r.Ident) + ":D" +
         Ident(b->ServeursDonnees(), r.NumeroServeurDonnees) + ",U" +
         Ident(b->Utilisateurs(), r.NumeroUtilisateur) + ",G" +
         Ident(b->Groupes(), r.NumeroGroupeUtilisateurs) + ";";
  });
  for (TXiClientServeur_* t : {static_cast<TXiClientServeur_*>(b->VoviVev()),
                               static_cast<TXiClientServeur_*>(b->ServeursDonnees()),
                               static_cast<TXiClientServeur_*>(b->ServeursSecondaires()),
                               static_cast<TXiClientServeur_*>(b->Utilisateurs()),
                               static_cast<TXiClientServeur_*>(b->Groupes()),
                               static_cast<TXiClientServeur_*>(b->Affectations())})
    s += "#" + std::to_string(t->DernierIdent());
  return s;
}

class NetBaseUTITest : public essai::DossierEssai {
 protected:
  void SetUp() override {
    DossierEssai::SetUp();
    Fichier = CheminU("utilisateurs.profils");
  }

  // A new base, its initial articles, then a Live@edu account, a data
  // server with a secondary server, a user holding the account, a group and
  // an assignment; articles deleted in between leave the last Idents above
  // the greatest Ident.
  static void Remplir(TBaseUTI& b) {
    TBaseXiUTI* x = b.Xi;
    TypeVoviVev v;
    v.Email = u"eleve@exemple.fr";
    v.MotDePasse.SetEnClair(u"secret-vovi");
    v.Guid = u"{1C1D}";
    v.Etat = ELE_Normal;
    v.Details = u"détails";
    const uint32_t nv = x->VoviVev()->CreerArticle(v);
    TypeVoviVev v2 = v;
    v2.Email = u"supprime@exemple.fr";
    v2.Guid = u"{2C2D}";
    x->VoviVev()->Supprimer(x->VoviVev()->CreerArticle(v2));

    TypeServeurDonnees d;
    d.GUID = u"{D1}";
    d.NomSysteme = u"Serveur1";
    d.NomPublie = u"Lycée";
    d.FichierBase = u"/srv/lycee.base";
    d.ParametresPublication.PortTcpEcoute = u"49300";
    d.ParametresPublication.AdressesIPLocale = {u"10.0.0.1", u"10.0.0.2"};
    const uint32_t nd = x->ServeursDonnees()->CreerArticle(d);
    TypeServeurSecondaire ss;
    ss.GUID = u"{S1}";
    ss.NomPublie = u"Web";
    ss.Genre = GSS_Relais;
    ss.NumeroServeurDonnees = nd;
    ss.ParametresPublication.Chiffre = true;
    x->ServeursSecondaires()->CreerArticle(ss);

    TypeUtilisateur u;
    x->Utilisateurs()->ValeursParDefaut(u);
    u.Civilite = u"M.";
    u.Nom = u"Élan";
    u.Prenom = u"Paul";
    u.LoginUtilisateur.SetEnClair(u"PÉlan");
    u.LoginUtilisateur.FModeComparaison = 3;
    u.MotDePasse.SetEnClair(u"mot de passe");
    u.MDPModifiable = true;
    u.AdminPotentiel = false;
    u.Email = u"p@exemple.fr";
    u.NumTelephoneFixe = u"01";
    u.NumTelephonePortable = u"06";
    u.IdentifiantLDAP = u"ldap";
    u.IdentifiantCAS = u"cas";
    u.NumeroVoviVev = nv;
    const uint32_t nu = x->Utilisateurs()->CreerArticle(u);
    TypeUtilisateur u2;
    x->Utilisateurs()->ValeursParDefaut(u2);
    u2.LoginUtilisateur.SetEnClair(u"parti");
    u2.Nom = u"Parti";
    x->Utilisateurs()->Supprimer(x->Utilisateurs()->CreerArticle(u2));

    TypeGroupeUtilisateurs g;
    x->Groupes()->ValeursParDefaut(g);
    g.Nom = u"Vie scolaire";
    g.Autorisations = GA_Consult;
    g.ConnexionAutorisee[GCM_VIESCOLAIRE] = true;
    g.Droits[GCM_KIV] = {1, 2, 3};
    g.Droits[GCM_VIESCOLAIRE] = {0xFF};
    g.DeconnexionAuto = true;
    g.DelaiDeconnexion = 600;
    g.NumeroVoviVev = nv;
    const uint32_t ng = x->Groupes()->CreerArticle(g);

    TypeAffectationUtilisateur a;
    a.NumeroServeurDonnees = nd;
    a.NumeroUtilisateur = nu;
    a.NumeroGroupeUtilisateurs = ng;
    x->Affectations()->CreerArticle(a);
  }

  // A new base file holding Remplir's content; returns that content.
  std::string CreerFichier(TypeProduitCorvalis AProduit = PCV_KIV) {
    TBaseUTI b(AProduit);
    IPtr<IErreur> e;
    b.Net->TerminerLecture(nullptr, true, e);
    Remplir(b);
    b.Net->CreerBase(Fichier, {}, e, {}, nullptr);
    EXPECT_FALSE(e) << MessagesDe(e.get());
    EXPECT_TRUE(b.Net->EstChargee());
    return Contenu(b.Xi);
  }

  UString Fichier;
};

TEST_F(NetBaseUTITest, LeFichierProfilsRestitueArticlesReferencesEtDerniersIdents) {
  const std::string LEcrit = CreerFichier();
  ASSERT_THAT(LEcrit, HasSubstr("U"));
  const std::string LOctets = Lire("utilisateurs.profils");
  ASSERT_GE(LOctets.size(), 2u);
  EXPECT_EQ(LOctets.substr(0, 2), std::string("\x55\x01", 2));

  std::string LModifie;
  {
    TBaseUTI b;
    b.Lire(Fichier);
    EXPECT_EQ(Contenu(b.Xi), LEcrit);
    // Initial articles found again, not created twice.
    EXPECT_NE(b.Xi->Utilisateurs()->GetUtilisateurParLoginEnClair(u"SPR"), 0u);
    EXPECT_EQ(b.Xi->Utilisateurs()->NbArticles(), 3);
    // A change then a full write of the open file.
    TypeVoviVev v;
    v.Email = u"nouveau@exemple.fr";
    b.Xi->VoviVev()->CreerArticle(v);
    IPtr<IErreur> e;
    b.Net->EnregistrerBase({}, e, 0, nullptr);
    ASSERT_FALSE(e) << MessagesDe(e.get());
    LModifie = Contenu(b.Xi);
    EXPECT_NE(LModifie, LEcrit);
  }
  TBaseUTI b;
  b.Lire(Fichier);
  EXPECT_EQ(Contenu(b.Xi), LModifie);
}

TEST_F(NetBaseUTITest, LeProduitDuFichierDoitEtreCeluiDeLaBaseOuUnProduitAccepte) {
  struct TCas {
    uint32_t ProduitFichier;
    TypeProduitCorvalis ProduitBase;
    uint16_t Acceptes;
    bool Lu;
  };
  const TCas LCas[] = {
      {PCV_KIV, PCV_KIV, 0, true},
      {PCV_MALVERO, PCV_KIV, 0, false},
      {PCV_MALVERO, PCV_KIV, uint16_t(1u << PCV_MALVERO), true},
      {PCV_MALVERO, PCV_KIV, uint16_t(1u << PCV_QT), false},
      {20, PCV_KIV, 0xFFFF, false},
      {20, static_cast<TypeProduitCorvalis>(20), 0, true},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(testing::Message()
                 << c.ProduitFichier << " in " << int(c.ProduitBase) << "/" << c.Acceptes);
    const std::string LEcrit = CreerFichier(static_cast<TypeProduitCorvalis>(c.ProduitFichier));
    const std::string LOctets = Lire("utilisateurs.profils");
    TBaseUTI b(c.ProduitBase, c.Acceptes);
    IPtr<IErreur> e;
    if (c.Lu) {
      b.Lire(Fichier);
      EXPECT_EQ(Contenu(b.Xi), LEcrit);
      continue;
    }
    try {
      b.Net->LireBaseDepuisFichiers(Fichier, {}, e, nullptr, nullptr, {}, nullptr);
      ADD_FAILURE() << "read";
    } catch (const EExceptionAbandonLecture& x) {
      EXPECT_THAT(MessagesDe(x.GetResultat().get()),
                  HasSubstr("Fichier profils avec mauvais nom de produit"));
    }
    EXPECT_FALSE(b.Net->EstChargee());
    EXPECT_EQ(Lire("utilisateurs.profils"), LOctets);
  }
}

TEST_F(NetBaseUTITest, UnFichierEndommageAbandonneLaLectureEtLaisseLaBaseFermee) {
  CreerFichier();
  const std::string LSain = Lire("utilisateurs.profils");
  // The users' section: its name, class name, size, table header, first marker.
  const size_t LUtilisateurs = LSain.find(std::string("\x0b\0\0\0Utilisateur", 15));
  ASSERT_NE(LUtilisateurs, std::string::npos);
  struct TCas {
    const char* Nom;
    std::string Octets;
  };
  auto Modifie = [&](size_t APosition, char AValeur) {
    std::string s = LSain;
    s[APosition] = AValeur;
    return s;
  };
  const TCas LCas[] = {
      {"signature", Modifie(0, 0x56)},
      {"forme d'en-tête", Modifie(3, 7)},
      {"version non raisonnable", Modifie(12, 40)},
      {"coupé dans l'en-tête", LSain.substr(0, 30)},
      {"coupé dans une table", LSain.substr(0, LUtilisateurs + 40)},
      {"taille de section", Modifie(LUtilisateurs + 37, 0x7F)},
      {"marqueur d'article", Modifie(LUtilisateurs + 46, 'X')},
      {"sections manquantes", LSain.substr(0, LSain.rfind("DATA") - 4)},
      {"octets en trop", LSain + "DATA"},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    Ecrire("utilisateurs.profils", c.Octets);
    TBaseUTI b;
    IPtr<IErreur> e;
    EXPECT_THROW(b.Net->LireBaseDepuisFichiers(Fichier, {}, e, nullptr, nullptr, {}, nullptr),
                 EExceptionAbandonLecture);
    EXPECT_FALSE(b.Net->EstChargee());
    EXPECT_EQ(b.Xi->Utilisateurs()->NbArticles(), 0);
    EXPECT_EQ(Lire("utilisateurs.profils"), c.Octets);
  }
}

TEST_F(NetBaseUTITest, UnConteneurIndechiffrableRefuseLArticle) {
  TBaseUTI b;
  TypeLoginChiffre LLogin;
  LLogin.SetEnClair(u"login");
  TypeMotDePasseChiffre LMotDePasse;
  LMotDePasse.SetEnClair(u"secret");
  struct TCas {
    const char* Nom;
    std::vector<uint8_t> Login, MotDePasse;
    bool Refuse;
  };
  std::vector<uint8_t> LRembourrage = LMotDePasse.FValeurChiffree;
  LRembourrage.back() ^= 0x5A;
  const TCas LCas[] = {
      {"valides", LLogin.FValeurChiffree, LMotDePasse.FValeurChiffree, false},
      {"mot de passe vide", LLogin.FValeurChiffree, {}, false},
      {"login de 7 octets", std::vector<uint8_t>(7, 1), LMotDePasse.FValeurChiffree, true},
      {"login vide", {}, LMotDePasse.FValeurChiffree, true},
      {"mot de passe de 21 octets", LLogin.FValeurChiffree, std::vector<uint8_t>(21, 1), true},
      {"rembourrage faux", LLogin.FValeurChiffree, LRembourrage, true},
  };
  IPtr<IErreur> LErreur;
  b.Net->TerminerLecture(nullptr, true, LErreur);
  TNetUtilisateur* t = b.Net->NetUtilisateurs();
  ASSERT_NE(t, nullptr);
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    TypeNetUtilisateur s;
    s.Ident = 5;
    s.LoginUtilisateur.FValeurChiffree = c.Login;
    s.MotDePasse.FValeurChiffree = c.MotDePasse;
    TypeUtilisateur m;
    IPtr<IErreur> e;
    if (!c.Refuse) {
      t->ConvertirEnMemoire(&s, &m, e, 0);
      EXPECT_FALSE(e);
      EXPECT_EQ(m.LoginUtilisateur.GetEnClair(), u"login");
      continue;
    }
    try {
      t->ConvertirEnMemoire(&s, &m, e, 0);
      ADD_FAILURE() << "accepted";
    } catch (const EExceptionDeserialisationArticle& x) {
      EXPECT_EQ(MessagesDe(x.GetResultat().get()), "Erreur de déchiffrement.");
    }
  }
}

// A stored container that cannot be deciphered abandons the read of the
// file: the base stays closed.
TEST_F(NetBaseUTITest, UnMotDePasseVoviVevIndechiffrableAbandonneLaLecture) {
  {
    TBaseUTI b;
    IPtr<IErreur> e;
    b.Net->TerminerLecture(nullptr, true, e);
    TypeVoviVev v;
    v.Email = u"abime@exemple.fr";
    v.MotDePasse.SetEnClair(u"ok");
    b.Xi->VoviVev()->CreerArticle(v);
    b.Net->CreerBase(Fichier, {}, e, {}, nullptr);
    ASSERT_TRUE(b.Net->EstChargee());
  }
  // The last byte of the container (its padding once deciphered) changed:
  // the sizes stay right.
  std::string LOctets = Lire("utilisateurs.profils");
  const size_t LEmail = LOctets.find("abime@exemple.fr");
  ASSERT_NE(LEmail, std::string::npos);
  const size_t LLongueur = static_cast<uint8_t>(LOctets[LEmail + 16]);
  ASSERT_EQ(LLongueur, 20u);
  LOctets[LEmail + 20 + LLongueur - 1] ^= 0x5A;
  Ecrire("utilisateurs.profils", LOctets);
  TBaseUTI b;
  IPtr<IErreur> e;
  try {
    b.Net->LireBaseDepuisFichiers(Fichier, {}, e, nullptr, nullptr, {}, nullptr);
    ADD_FAILURE() << "read";
  } catch (const EExceptionAbandonLecture& x) {
    EXPECT_THAT(MessagesDe(x.GetResultat().get()), HasSubstr("{Erreur de déchiffrement.}"));
  }
  EXPECT_FALSE(b.Net->EstChargee());
  EXPECT_EQ(b.Xi->VoviVev()->NbArticles(), 0);
}

// --- Saves: every committed change reaches the file at once.

class BaseUTISauvegarde : public NetBaseUTITest {
 protected:
  void SetUp() override {
    NetBaseUTITest::SetUp();
    FJournaux.Ajouter(IJournauxEvenements::IID, Journaux);
    CreerFichier();
    Initial = Lire("utilisateurs.profils");
    Base = std::make_unique<TBaseUTI>();
    Base->Lire(Fichier);
  }
  void TearDown() override {
    Base.reset();
    FJournaux.Retirer();
    NetBaseUTITest::TearDown();
  }
  void CreerUtilisateur(const char16_t* ALogin) {
    TypeUtilisateur u;
    Base->Xi->Utilisateurs()->ValeursParDefaut(u);
    u.LoginUtilisateur.SetEnClair(ALogin);
    u.Nom = ALogin;
    Base->Xi->Utilisateurs()->CreerArticle(u);
  }
  // Whether the file, read by a new base once this one is closed, holds ALogin.
  bool FichierContient(const char16_t* ALogin) {
    Base.reset();
    TBaseUTI b;
    b.Lire(Fichier);
    return b.Xi->Utilisateurs()->GetUtilisateurParLoginEnClair(ALogin) != 0;
  }
  bool Journalise() const {
    for (const UString& l : Journaux->Lignes)
      if (l.rfind(u"Base/Anomalie/", 0) == 0) return true;
    return false;
  }

  IPtr<essai::TJournauxTransEssai> Journaux = Nouveau<essai::TJournauxTransEssai>();
  TInscriptionExtensions FJournaux;
  std::unique_ptr<TBaseUTI> Base;
  std::string Initial;
};

TEST_F(BaseUTISauvegarde, SeulLeCommitLePlusExterieurEnregistre) {
  {
    IPtr<ITransactionBase> LExterieure = Base->Net->CreerTransaction(false);
    {
      IPtr<ITransactionBase> LInterieure = LExterieure->CreerTransaction();
      CreerUtilisateur(u"garde");
      LInterieure->Commit();
    }
    EXPECT_EQ(Lire("utilisateurs.profils"), Initial) << "a nested commit saves nothing";
    LExterieure->Commit();
  }
  const std::string LApresCommit = Lire("utilisateurs.profils");
  EXPECT_NE(LApresCommit, Initial);
  {
    IPtr<ITransactionBase> LAnnulee = Base->Net->CreerTransaction(false);
    CreerUtilisateur(u"annule");
    LAnnulee->Rollback();
  }
  EXPECT_EQ(Lire("utilisateurs.profils"), LApresCommit) << "a rollback saves nothing";
  EXPECT_FALSE(Journalise());
  Base.reset();
  TBaseUTI b;
  b.Lire(Fichier);
  EXPECT_NE(b.Xi->Utilisateurs()->GetUtilisateurParLoginEnClair(u"garde"), 0u);
  EXPECT_EQ(b.Xi->Utilisateurs()->GetUtilisateurParLoginEnClair(u"annule"), 0u);
}

TEST_F(BaseUTISauvegarde, UnChangementHorsTransactionEnregistre) {
  CreerUtilisateur(u"direct");
  EXPECT_NE(Lire("utilisateurs.profils"), Initial);
  EXPECT_TRUE(FichierContient(u"direct"));
}

// A save that fails keeps the old file whole and the change in memory; it
// propagates from a commit and is journalled after a change outside
// transactions, and the next save writes the change.
class BaseUTISauvegardeEchouee : public BaseUTISauvegarde,
                                 public ::testing::WithParamInterface<bool> {};

TEST_P(BaseUTISauvegardeEchouee, GardeLAncienFichierEtLeChangement) {
  const bool LSousTransaction = GetParam();
  {
    essai::TSystemeFichiersEssai LSysteme;
    TSubstitutionSystemeFichiers LSubstitution(LSysteme);
    LSysteme.EchouerDesAppel(TOperationFichier::Ecriture, 1, ENOSPC);
    if (LSousTransaction) {
      {
        IPtr<ITransactionBase> t = Base->Net->CreerTransaction(false);
        CreerUtilisateur(u"plein");
        EXPECT_THROW(t->Commit(), Exception);
      }
      EXPECT_FALSE(Base->Net->GetTransactionCourante());
    } else {
      EXPECT_NO_THROW(CreerUtilisateur(u"plein"));
      EXPECT_TRUE(Journalise());
    }
    EXPECT_TRUE(LSysteme.AppelEchoue());
  }
  EXPECT_EQ(Lire("utilisateurs.profils"), Initial);
  EXPECT_NE(Base->Xi->Utilisateurs()->GetUtilisateurParLoginEnClair(u"plein"), 0u);
  CreerUtilisateur(u"suivant");
  EXPECT_TRUE(FichierContient(u"plein"));
}

INSTANTIATE_TEST_SUITE_P(CommitOuHorsTransaction, BaseUTISauvegardeEchouee, ::testing::Bool());

// A base opened read-only is never written.
TEST_F(BaseUTISauvegarde, UneBaseEnLectureSeuleNEstPasEcrite) {
  Base.reset();
  Base = std::make_unique<TBaseUTI>();
  Base->Lire(Fichier, {GOF_LectureSeule});
  {
    IPtr<ITransactionBase> t = Base->Net->CreerTransaction(false);
    CreerUtilisateur(u"lecteur");
    EXPECT_NO_THROW(t->Commit());
  }
  CreerUtilisateur(u"lecteur2");
  EXPECT_EQ(Lire("utilisateurs.profils"), Initial);
  EXPECT_FALSE(Journalise());
}

// The writer changes every user's first name to the next generation in one
// transaction, whose commit rewrites the whole file. Every call of the commit
// failed in turn, then the power cut after each: the file holds one whole
// generation, the new one once the commit said so.
TEST_F(NetBaseUTITest, UnCommitEnPanneLaisseLAncienOuLeNouveauFichier) {
  constexpr int KUtilisateurs = 3;
  std::filesystem::create_directories(Chemin("pannes"));
  const UString LFichier = CheminU("pannes/utilisateurs.profils");
  {
    TBaseUTI b;
    IPtr<IErreur> e;
    b.Net->TerminerLecture(nullptr, true, e);
    for (int i = 0; i < KUtilisateurs; ++i) {
      TypeUtilisateur u;
      b.Xi->Utilisateurs()->ValeursParDefaut(u);
      u.LoginUtilisateur.SetEnClair(DepuisUtf8("u" + std::to_string(i)));
      u.Nom = DepuisUtf8("n" + std::to_string(i));
      u.Prenom = u"0";
      b.Xi->Utilisateurs()->CreerArticle(u);
    }
    try {
      b.Net->CreerBase(LFichier, {}, e, {}, nullptr);
    } catch (const EExceptionNet& x) {
      FAIL() << MessagesDe(x.GetResultat().get());
    }
    ASSERT_TRUE(b.Net->EstChargee());
  }
  const std::string LInitial = Lire("pannes/utilisateurs.profils");
  // The one generation of the standard users' first names.
  auto Generation = [&](TBaseUTI& b) {
    std::set<UString> LPrenoms;
    TXiUtilisateur* t = b.Xi->Utilisateurs();
    for (uint32_t i = 1; i <= t->DernierIdent(); ++i)
      if (const uint32_t n = t->GetNumeroParIdent(i);
          n && Article(t, n).GenreUtilisateur == GU_Standard)
        LPrenoms.insert(Article(t, n).Prenom);
    EXPECT_EQ(t->NbArticles(), KUtilisateurs + 2);
    EXPECT_EQ(LPrenoms.size(), 1u);
    return LPrenoms.empty() ? -1 : std::stoi(VersUtf8(*LPrenoms.begin()));
  };
  std::unique_ptr<TBaseUTI> LEcrivain;
  essai::TSystemeFichiersEssai LSysteme(Chemin("pannes"));
  essai::ParcourirPannes(
      LSysteme,
      [&] {
        LEcrivain.reset();
        Ecrire("pannes/utilisateurs.profils", LInitial);
        LEcrivain = std::make_unique<TBaseUTI>();
        LEcrivain->Lire(LFichier);
      },
      [&] {
        return essai::Reussit([&] {
          TXiUtilisateur* t = LEcrivain->Xi->Utilisateurs();
          IPtr<ITransactionBase> LTransaction = LEcrivain->Net->CreerTransaction(false);
          for (uint32_t i = 1; i <= t->DernierIdent(); ++i)
            if (const uint32_t n = t->GetNumeroParIdent(i);
                n && Article(t, n).GenreUtilisateur == GU_Standard) {
              TypeUtilisateur u = Article(t, n);
              u.Prenom = u"1";
              t->Modifier(n, u);
            }
          LTransaction->Commit();
        });
      },
      [&](const essai::TPanne& p, bool AReussi) {
        LEcrivain.reset();
        TBaseUTI b;
        b.Lire(LFichier);
        const int g = Generation(b);
        if (p.Aucune()) {
          EXPECT_TRUE(AReussi);
        }
        if (AReussi) {
          EXPECT_EQ(g, 1) << "success reported without the new file";
        } else {
          EXPECT_TRUE(g == 0 || g == 1) << g;
        }
      });
}

}  // namespace test_net_base_u_t_i
}  // namespace tessaron
