// Service bases: the results they raise, the transaction of a service method
// (commit, rollback by result or by exception), the checks of modifiable
// and deletable articles, and the processing events.
#include <gtest/gtest.h>

#include <functional>

#include "database/NetXi.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "service/application/tests/BaseServiceEssai.h"
#include "service/base/AbonneurTraitement.h"
#include "service/base/ResultatBase.h"
#include "service/base/ResultatBaseSco.h"
#include "service/base/ResultatDebug.h"
#include "service/base/ServiceNebrix.h"

namespace tessaron {
namespace service_base_test {

using base_service_essai::TBaseServiceEssai;

TEST(ResultatsServices, MessageEchecEtAnnulation) {
  // Failure and cancellation are separate flags, and the four combinations appear in the table.
  // The checks after the loop use positions 0, 2 and 10 to 12, so a new row belongs at the end, or
  // those indexes must move with it.
  struct Cas {
    IPtr<IResultat> Resultat;
    const char16_t* Message;
    bool Echec;
    bool Annule;
  } LCas[] = {
      {Nouveau<TResultatBaseAnnulationTraitementAvecErreur>(),
       u"Erreur sur traitement comptabilisée dans les Echecs", true, true},
      {Nouveau<TResultatBaseAnnulationTraitementSansErreur>(),
       u"Erreur sur traitement comptabilisée dans les Succes", false, true},
      {Nouveau<TResultatBaseDroitsInsuffisants>(), u"Droits insuffisants", true, true},
      {Nouveau<TResultatBaseSuppressionElementImpossible>(),
       u"Erreur(s) lors de la suppression d'un article", true, false},
      {Nouveau<TResultatBaseModificationElementImpossible>(), u"Modification impossible", true,
       false},
      {Nouveau<TResultatBaseModificationElementParDefautImpossible>(),
       u"C'est un article par défaut !!", true, false},
      {Nouveau<TResultatLettreOriginaleInexistante>(),
       u"Le modèle original de la lettre type est introuvable sur le disque.", true, false},
      {Nouveau<TResultatRepertoireLettresOriginalesInexistant>(),
       u"Le répertoire contenant les lettres types originales n'existe pas.", true, false},
      {Nouveau<TResultatBaseLoginDejaUtilise>(), u"Cet identifiant est déjà utilisé !", true,
       false},
      {Nouveau<TResultatErreurFichierPhoto>(), u"Erreur lors de la manipulation d'un fichier photo",
       false, false},
      {CreerResultatSuppressionTableauPartielle(2),
       u"Erreur(s) lors de la suppression d'un tableau d'articles", false, false},
      {CreerResultatModificationTableauPartielle(2),
       u"Erreur(s) lors de la modification d'un tableau d'articles", false, false},
      {CreerResultatCreationTableauPartielle(2),
       u"Erreur(s) lors de la création d'un tableau d'articles", false, false},
      {Nouveau<TResultatCourrierModeleOriginalInexistant>(),
       u"Le modèle original de la lettre type n'existe pas sur le disque.", true, false},
      {Nouveau<TResultatErreurFichierCourrier>(),
       u"Erreur lors de la manipulation d'un fichier courrier", true, false},
      {Nouveau<TResultatErreurLogiqueMetier>(), u"Erreur logique metier", true, false},
      {Nouveau<TResultatBaseContexteIncorrect>(), u"Contexte d'appel incorrect", true, false},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(testing::Message() << VersUtf8(c.Message));
    EXPECT_EQ(c.Resultat->GetMessage(), c.Message);
    EXPECT_EQ(c.Resultat->EstErreur(), c.Echec);
    EXPECT_EQ(c.Resultat->EstAnnulation(), c.Annule);
  }
  // Rows 0 and 2 carry the same two flags, both true; only the interface tells insufficient rights
  // from another cancelled failure.
  EXPECT_TRUE(Supports<IResultatDroitsInsuffisant>(LCas[2].Resultat));
  EXPECT_FALSE(Supports<IResultatDroitsInsuffisant>(LCas[0].Resultat));
  // Rows 10 to 12 are the partial table operations, each created with 2 successes. The cast is to
  // a reference, so a row of another class at these positions throws instead of giving null.
  for (size_t k = 10; k < 13; ++k)
    EXPECT_EQ(dynamic_cast<TResultatOperationTableau&>(*LCas[k].Resultat).FNbSucces, 2);
}

// An exception written by one side and read by the other.
std::unique_ptr<EExceptionSerialisable> Relue(EExceptionSerialisable& AException) {
  TMemoryStream LFlux;
  auto f = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LFlux);
  f->EcrireObjet(static_cast<IFSTout*>(&AException), TFSTout::Instance());
  // Writing left the position after the object; without going back to the start, the reader would
  // find nothing to read.
  LFlux.SetPosition(0);
  return LireException(f.get(), TFSTout::Instance());
}

TEST(ResultatsServices, MauvaisGenreDeRessourceAvecSonTexte) {
  struct Cas {
    const char16_t* Donne;
    const char16_t* Attendu;
  } LCas[] = {{u"", u"Le genre de la ressource est incompatible avec la modification"},
              {u"Une salle attendue", u"Une salle attendue"}};
  for (const auto& c : LCas) {
    TExceptionMauvaisGenreDeRessource e(c.Donne);
    EXPECT_EQ(e.Message(), c.Attendu);
    auto LRelue = Relue(e);
    // A null copy stops the test here, before it is dereferenced.
    ASSERT_TRUE(LRelue);
    EXPECT_EQ(UString(LRelue->NomClasse()), u"TExceptionMauvaisGenreDeRessource");
    EXPECT_EQ(LRelue->Message(), c.Attendu);
    // LRelue is typed as the base class, so a plain throw of the object would slice it to that
    // class. Relancer must throw the real one, or a handler for it on the reading side would never
    // match.
    EXPECT_THROW(LRelue->Relancer(), TExceptionMauvaisGenreDeRessource);
  }
}

TEST(ResultatsServices, ResultatLeveVoyageDansSaClasse) {
  // A result is not thrown itself: CreerException wraps it in an exception. The temporary pointer
  // to the result ends with this statement, so the exception has to keep the result alive on its
  // own.
  auto LException = IPtr<IResultat>(Nouveau<TResultatErreurLogiqueMetier>())->CreerException();
  auto LRelue = Relue(*LException);
  auto* LResultat = dynamic_cast<EResultat*>(LRelue.get());
  ASSERT_TRUE(LResultat);
  EXPECT_EQ(LResultat->Message(), u"Erreur logique metier");
  // The message alone could survive as plain text; this cast shows that the result inside the
  // exception was rebuilt with its own class.
  EXPECT_TRUE(dynamic_cast<TResultatErreurLogiqueMetier*>(LResultat->GetResultat().get()));
}

// ---------------------------------------------------------------------------
// Transactions of a service.

class TServiceEssai : public TServiceNebrix {
 public:
  TS_CLASSE(TServiceEssai, TServiceNebrix)
  using TServiceNebrix::TServiceNebrix;

 protected:
  // The tests call the service directly, so it has no proxies to declare.
  void DeclarerProxies() override {}
};

// The class name tells how a transaction ended: the class starts as "6A" and is renamed "6B"
// inside the transaction, so "6B" afterwards means committed and "6A" means rolled back.
class TransactionsService : public ::testing::Test {
 protected:
  void SetUp() override {
    Service = Nouveau<TServiceEssai>(&Liste, B.Net.get(), B.Xi);
    Classe = B.CreerClasse(u"6A");
  }
  // Renames the class inside a transaction ended with AResultat.
  void Renommer(const IPtr<IResultat>& AResultat) {
    auto t = Service->CreerTransaction(0);
    RenommerSansTransaction();
    TServiceBaseTransactionnel::TerminerTransaction(t, AResultat);
  }
  // Reads the whole article first, so that only the name differs when it is written back. It opens
  // no transaction: each caller has opened one before.
  void RenommerSansTransaction() {
    essai::TypeClasseNB c;
    B.Xi->Classes->Lire(Classe, c);
    c.Nom = u"6B";
    B.Xi->Classes->Modifier(Classe, c);
  }

  // Declared before the list and the service, hence destroyed after them: the service never
  // outlives the base it was given.
  TBaseServiceEssai B;
  TListeProxiesServicesInvocables Liste;
  IPtr<TServiceEssai> Service;
  uint32_t Classe = 0;
};

TEST_F(TransactionsService, TerminerTransactionSelonLeResultat) {
  struct Cas {
    const char* Nom;
    std::function<IPtr<IResultat>()> Resultat;
    const char16_t* NomApres;
  } LCas[] = {
      {"aucun résultat", [] { return IPtr<IResultat>(); }, u"6B"},
      {"succès", [] { return IPtr<IResultat>(Nouveau<TResultat>()); }, u"6B"},
      {"annulation comptée en succès",
       [] { return IPtr<IResultat>(Nouveau<TResultatBaseAnnulationTraitementSansErreur>()); },
       u"6B"},
      {"échec", [] { return IPtr<IResultat>(Nouveau<TResultatErreurLogiqueMetier>()); }, u"6A"},
      {"droits insuffisants",
       [] { return IPtr<IResultat>(Nouveau<TResultatBaseDroitsInsuffisants>()); }, u"6A"},
  };
  // The failure flag decides, not the cancellation flag. The cancellation counted as a success has
  // EstAnnulation true and EstErreur false, and is committed: "6B". Insufficient rights have both
  // true and are rolled back: "6A". No result at all counts as a success.
  for (const auto& c : LCas) {
    SCOPED_TRACE(c.Nom);
    Renommer(c.Resultat());
    EXPECT_EQ(B.NomClasse(Classe), c.NomApres);
    EXPECT_FALSE(B.Xi->TransactionEnCours());
    // Back to the start for the next case.
    auto t = Service->CreerTransaction(0);
    // The failure cases expect "6A", which proves a rollback only if the class was "6A" before the
    // renaming. This second transaction is committed directly, without passing through
    // TerminerTransaction.
    essai::TypeClasseNB LClasse;
    B.Xi->Classes->Lire(Classe, LClasse);
    LClasse.Nom = u"6A";
    B.Xi->Classes->Modifier(Classe, LClasse);
    t->Commit();
  }
  // Without transaction: nothing.
  TServiceBaseTransactionnel::TerminerTransaction(nullptr, Nouveau<TResultatErreurLogiqueMetier>());
}

TEST_F(TransactionsService, GardeAnnuleSurExceptionEtLeveLEchec) {
  // An exception between the start and the end: rolled back, nothing left open.
  EXPECT_THROW(
      {
        TTransactionService t(*Service);
        RenommerSansTransaction();
        throw EConvertError(u"en cours de route");
      },
      EConvertError);
  // The guard was never told to end: its destructor, run while the exception left the block, did
  // the rollback.
  EXPECT_EQ(B.NomClasse(Classe), u"6A");
  EXPECT_FALSE(B.Xi->TransactionEnCours());
  EXPECT_EQ(B.Trans->Annulations, 1);
  // A failure result: rolled back, then raised as its result.
  try {
    TTransactionService t(*Service);
    RenommerSansTransaction();
    // Rolls back first, then throws the result as an EResultat, so FAIL is reached only if the
    // call returns.
    t.TerminerOuLever(Nouveau<TResultatBaseModificationElementImpossible>());
    FAIL();
  } catch (const EResultat& e) {
    EXPECT_EQ(e.Message(), u"Modification impossible");
    EXPECT_TRUE(dynamic_cast<TResultatBaseModificationElementImpossible*>(e.GetResultat().get()));
  }
  EXPECT_EQ(B.NomClasse(Classe), u"6A");
  // The count goes from 1 to 2, not 3: once TerminerOuLever has ended the transaction, the guard's
  // destructor must not roll back a second time as the exception passes.
  EXPECT_EQ(B.Trans->Annulations, 2);
  // A success is committed once: the guard does not roll it back.
  {
    TTransactionService t(*Service);
    RenommerSansTransaction();
    t.TerminerOuLever(Nouveau<TResultat>());
  }
  EXPECT_EQ(B.NomClasse(Classe), u"6B");
  // The counters run over the whole test: one commit here against the two rollbacks above.
  // Creating the class in SetUp adds nothing to them.
  EXPECT_EQ(B.Trans->Validations, 1);
  EXPECT_EQ(B.Trans->Annulations, 2);
  EXPECT_FALSE(B.Xi->TransactionEnCours());
}

TEST_F(TransactionsService, GenresDeTransactionEtServiceSansBaseTransactionnelle) {
  Service->CreerTransactionNebrix()->Commit();
  Service->CreerTransaction(0)->Commit();
  // Opened in this order: CreerTransactionNebrix asks for kind 1, while CreerTransaction passes on
  // the kind it is given, here 0.
  EXPECT_EQ(B.Trans->Genres, (std::vector<int32_t>{1, 0}));
  EXPECT_EQ(Service->BaseSco(), B.Xi);
  EXPECT_EQ(Service->NetBase(), B.Net.get());
  EXPECT_EQ(Service->GestionnaireInvocateurs(), B.Xi->GestionnaireInvocateurs());
  // The transactional base is detached for one check only, then put back for the end of the
  // fixture. Without it the guard's constructor throws, so no guard exists and no destructor runs.
  TSetupBaseXi::SetBaseTrans(B.Xi, nullptr);
  EXPECT_THROW(TTransactionService t(*Service), EInvalidOperation);
  TSetupBaseXi::SetBaseTrans(B.Xi, B.Trans.get());
}

TEST(AutorisationsSpeciales, Bits4Et8) {
  struct Cas {
    uint32_t Masque;
    bool Quatre, Huit;
  } LCas[] = {{0, false, false},
              {4, true, false},
              {8, false, true},
              {0x10C, true, true},
              {0xFFFFFFF3u, false, false}};
  // The bits are tested one by one, whatever the others hold. 0x10C is 0x100 + 8 + 4, so both
  // answers are true; 0xFFFFFFF3 has every bit set except 4 and 8, so both are false despite its
  // size.
  for (const auto& c : LCas) {
    EXPECT_EQ(TServiceBaseTransactionnel::AutorisationContient4(c.Masque), c.Quatre) << c.Masque;
    EXPECT_EQ(TServiceBaseTransactionnel::AutorisationContient8(c.Masque), c.Huit) << c.Masque;
  }
}

// A table that refuses the deletion and the modification of its articles named "défaut".
class TXiClassesProtegees : public essai::TXiClassesNB {
 public:
  TS_CLASSE(TXiClassesProtegees, essai::TXiClassesNB)
  bool PeutSupprimer(uint32_t ANumero) override { return Nom(ANumero) != u"défaut"; }
  bool PeutModifier(uint32_t ANumero) override { return Nom(ANumero) != u"défaut"; }

 private:
  // The name is read from the table at each call, so the refusal follows the article's present
  // name and not a number fixed in advance.
  UString Nom(uint32_t ANumero) const {
    essai::TypeClasseNB c;
    Lire(ANumero, c);
    return c.Nom;
  }
};

TEST_F(TransactionsService, ArticlesSupprimablesEtModifiables) {
  // This table stands outside the base of the fixture and is not reference counted, hence the
  // Detruire once both controls have run.
  auto* t = CreerNonCompte<TXiClassesProtegees>();
  essai::TypeClasseNB c;
  c.Nom = u"défaut";
  const uint32_t LDefaut = t->CreerArticle(c);
  c.Nom = u"5A";
  const uint32_t LOrdinaire = t->CreerArticle(c);
  using TControle = void (*)(TCustomXi*, uint32_t);
  // Both controls have the same signature and must give the same answers, so one loop holds them
  // to the same four articles: ordinary, unknown, zero and default.
  for (TControle LControle :
       {&TServiceBase::ControlerArticleSupprimable, &TServiceBase::ControlerArticleModifiable}) {
    // Passing means returning: an exception here would fail the test.
    LControle(t, LOrdinaire);
    // An article that does not exist raises its own exception class, distinct from the EResultat
    // that a protected article gives below, so callers can tell the two apart.
    EXPECT_THROW(LControle(t, 99), EExceptionArticleInexistant);
    EXPECT_THROW(LControle(t, 0), EExceptionArticleInexistant);
    try {
      LControle(t, LDefaut);
      FAIL();
    } catch (const EResultat& e) {
      EXPECT_EQ(e.Message(), u"Le traitement n'est pas autorisé sur un article par défaut");
      EXPECT_TRUE(dynamic_cast<TResultatBaseArticleParDefaut*>(e.GetResultat().get()));
    }
  }
  t->Detruire();
  // The result names the stored table of a table of the base.
  try {
    Service->LeverArticleParDefaut(B.Xi->Classes);
  } catch (const EResultat& e) {
    auto* r = dynamic_cast<TResultatBaseArticleParDefaut*>(e.GetResultat().get());
    ASSERT_TRUE(r);
    EXPECT_EQ(r->GetTable(), B.NetTable(u"CLASSES"));
  }
}

// ---------------------------------------------------------------------------
// Processing events.

class TUtilisateurConnecteEssai : public TObjetInterfacable,
                                  public virtual IGestionUtilisateurConnecte {
 public:
  TS_CLASSE(TUtilisateurConnecteEssai, TObjetInterfacable)
  TS_INTERFACES(IGestionUtilisateurConnecte)
  TUtilisateurConnecteEssai() : TObjetInterfacable(true) {}
  // User 7 is the connected one throughout the tests below. An event carrying 7 is reported as the
  // user's own, one carrying 3 or 8 is not.
  uint32_t GetNumeroUtilisateurConnecte() override { return 7; }
};

// Notes the start and end events of a base.
struct TEcouteurTraitement {
  // The "+" records the flag received, so one comparison of the list checks the order of the
  // events and whose they were.
  void SurDebut(bool AParUtilisateur) {
    Evenements.push_back(AParUtilisateur ? u"début+" : u"début");
  }
  void SurFin(bool AParUtilisateur) { Evenements.push_back(AParUtilisateur ? u"fin+" : u"fin"); }
  std::vector<UString> Evenements;
};

class EvenementsTraitement : public ::testing::Test {
 protected:
  // The subscriber is not reference counted and no test destroys it: it attaches to B.Xi and goes
  // with it. The pointer returned is good only while B lives.
  TAbonneurTraitement* Creer(TypeRoleTraitement ARole) {
    auto* a = CreerNonCompte<TAbonneurTraitement>(B.Xi, &Client, ARole, &Application, B.Net.get());
    a->AbonnerDebutTraitement(PtrMethode<&TEcouteurTraitement::SurDebut>(&Ecouteur));
    a->AbonnerFinTraitement(PtrMethode<&TEcouteurTraitement::SurFin>(&Ecouteur));
    return a;
  }
  // Fires by hand the event that precedes a request, with the number of the user who makes it;
  // Apres does the same for the end.
  void Avant(uint32_t n) { GetInvocateurAvantExecutionRequete(Client)->GetInvocateur()(n); }
  void Apres(uint32_t n) { GetInvocateurApresExecutionRequete(Client)->GetInvocateur()(n); }
  // Only the mode, the kind and the user vary between tests; the other arguments stay fixed.
  void ModeExclusif(bool AEnMode, int32_t AGenre, uint32_t AUtilisateur) {
    GetInvocateurChangementModeExclusif(Application)
        ->GetInvocateur()(AEnMode, AGenre, 0, false, 0, 0, AUtilisateur);
  }

  // Declared before B, hence destroyed after it: a subscriber that goes with its base still finds
  // the event sources it subscribed to.
  TGestionnaireInvocateursMultiples Client, Application;
  TEcouteurTraitement Ecouteur;
  TBaseServiceEssai B;
  TInscriptionExtensions FUtilisateur{IGestionUtilisateurConnecte::IID,
                                      Nouveau<TUtilisateurConnecteEssai>()};
};

TEST_F(EvenementsTraitement, ClientNeDiffuseQueLeNiveauExterieur) {
  auto* a = Creer(cRoleClient);
  EXPECT_EQ(B.Xi->GetObjetDeClasse(TAbonneurTraitement::ClasseStatique()), a);
  // Depth goes 1, 2, 1 over these three calls. Only the step from 0 to 1 is reported, so user 3's
  // nested request leaves no trace.
  Avant(7);
  Avant(3);
  Apres(3);
  EXPECT_EQ(Ecouteur.Evenements, (std::vector<UString>{u"début+"}));
  // Depth returns to 0, which sends "fin+". The next pair, by user 3 alone, is again an outer
  // level and gives "début" and "fin" without the mark.
  Apres(7);
  Avant(3);
  Apres(3);
  // An end without start changes nothing.
  Apres(3);
  EXPECT_EQ(Ecouteur.Evenements, (std::vector<UString>{u"début+", u"fin+", u"début", u"fin"}));
  // The extra end must not take the depth to -1: the next start would then only bring it back to 0
  // and would not count as an outer one.
  EXPECT_EQ(a->Imbrication(), 0);
}

TEST_F(EvenementsTraitement, RequeteInterrompueTermineQuandMeme) {
  Creer(cRoleClient);
  // Leaving the block destroys the inner guard, then the outer one. Each sends its end event, so
  // the depth goes 2, 1, 0 and a single "fin+" comes out even though no code after the throw runs.
  EXPECT_THROW(
      {
        TGardeExecutionRequete g(Client, 7);
        TGardeExecutionRequete LImbriquee(Client, 7);
        throw EConvertError(u"interrompue");
      },
      EConvertError);
  EXPECT_EQ(Ecouteur.Evenements, (std::vector<UString>{u"début+", u"fin+"}));
}

TEST_F(EvenementsTraitement, ServeurSuitMono) {
  Creer(cRoleServeur);
  Avant(7);  // not followed by the server
  B.Xi->Publisher()->Notifier({u"MONO", u"ON"});
  B.Xi->Publisher()->Notifier({u"MONO", u"OFF"});
  // A MONO message without a second word counts as an end. It comes after an end already reported
  // and is reported again: this role keeps no nesting count, unlike the client's.
  B.Xi->Publisher()->Notifier({u"MONO"});
  EXPECT_EQ(Ecouteur.Evenements, (std::vector<UString>{u"début+", u"fin+", u"fin+"}));
}

TEST_F(EvenementsTraitement, ModeExclusifDeLUtilisateurFaitServeur) {
  auto* a = Creer(cRoleClient);
  // Another kind, or another user: nothing changes.
  ModeExclusif(true, 1, 7);
  ModeExclusif(true, 2, 8);
  EXPECT_EQ(a->Role(), cRoleClient);
  // Kind 2 and the connected user's number are both needed for the role to change.
  ModeExclusif(true, 2, 7);
  EXPECT_EQ(a->Role(), cRoleServeur);
  // In the server role the request event is ignored, so the only "début+" of this test comes from
  // the MONO message that follows.
  Avant(7);
  B.Xi->Publisher()->Notifier({u"MONO", u"ON"});
  // Leaving the exclusive mode gives the client role back. MONO is no longer followed from here,
  // so the OFF below adds no "fin+".
  ModeExclusif(false, 2, 7);
  EXPECT_EQ(a->Role(), cRoleClient);
  B.Xi->Publisher()->Notifier({u"MONO", u"OFF"});
  EXPECT_EQ(Ecouteur.Evenements, (std::vector<UString>{u"début+"}));
}

TEST_F(EvenementsTraitement, RienPendantLaLectureDeLaBase) {
  Creer(cRoleClient);
  // While the base is in this state the events are dropped, not kept for later: the list is still
  // empty once the state has been removed.
  B.Net->AjouterEtat(CEtatLectureEnCours);
  Avant(7);
  Apres(7);
  ModeExclusif(true, 2, 7);
  B.Net->RetirerEtat(CEtatLectureEnCours);
  EXPECT_TRUE(Ecouteur.Evenements.empty());
}

TEST_F(EvenementsTraitement, InactifEtDetruitAvecLaBase) {
  // The listener is attached as in the other roles, yet neither a request nor a MONO message
  // reaches it.
  Creer(cRoleInactif);
  Avant(7);
  B.Xi->Publisher()->Notifier({u"MONO", u"ON"});
  EXPECT_TRUE(Ecouteur.Evenements.empty());
  {
    TBaseServiceEssai LAutre;
    // Attached to a base that ends with this block, but subscribed to Client and Application,
    // which live on. The pointer is not kept, since the base destroys the subscriber.
    CreerNonCompte<TAbonneurTraitement>(LAutre.Xi, &Client, cRoleClient, &Application, nullptr);
  }
  // The subscriber left with its base: the client's and application's events reach nobody freed.
  Avant(7);
  // These calls have no expectation of their own; they pass by returning, as a subscription left
  // behind would call into a destroyed object.
  Apres(7);
  ModeExclusif(true, 2, 7);
}

}  // namespace service_base_test
}  // namespace tessaron
