// The messages kept for the administrators and the application-state
// controller: the store's keys and order, the settings element that mirrors
// it (surviving a new settings object on the same file), bad entries left out
// while saving goes on, the text form's separator, and the controller's
// handling of the bases' failure and purge events.
#include <gtest/gtest.h>

#include <filesystem>
#include <tuple>
#include <vector>

#include "database/BaseXiUTI.h"
#include "database/PublishSubscribe.h"
#include "essais/DossierEssai.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/objets/JournauxEvenements.h"
#include "protocol/InfosBasePublieeServeur.h"
#include "service/application/AgentPurgeRepertoireSauvegarde.h"
#include "service/application/ControleEtatApplication.h"
#include "service/application/MessagesAEnvoyer.h"
#include "service/application/PersistanceParametresApplicatif.h"

namespace tessaron {
namespace controle_etat_application_test {

// Hands the test's user base to code that looks it up through the registered extensions. The
// pointer is not owned: the fixture creates and destroys the base.
class TGestionBaseEssaiCea : public TObjetInterfacable, public virtual IGestionBaseUtilisateurs {
 public:
  TS_CLASSE(TGestionBaseEssaiCea, TObjetInterfacable)
  TS_INTERFACES(IGestionBaseUtilisateurs)
  explicit TGestionBaseEssaiCea(TBaseXiUTI* ABase) : TObjetInterfacable(true), Base(ABase) {}
  TBaseXiUTI* GetBaseUtilisateurs() override { return Base; }
  TBaseXiUTI* Base;
};

// Category, title, level, detail, information.
using TEvenementCea = std::tuple<UString, UString, int32_t, UString, UString>;

class TJournauxEssaiCea : public TObjetInterfacable, public virtual IJournauxEvenements {
 public:
  TS_CLASSE(TJournauxEssaiCea, TObjetInterfacable)
  TS_INTERFACES(IJournauxEvenements)
  TJournauxEssaiCea() : TObjetInterfacable(true) {}
  void AjouterEvenement(const UString& ACategorie, const UString& ATitre, int32_t ANiveau,
                        const UString& ATexte, const UString& ATexte2) override {
    // The order of the values is that of TEvenementCea, on which the comparisons by position rely.
    Evenements.emplace_back(ACategorie, ATitre, ANiveau, ATexte, ATexte2);
  }
  std::vector<TEvenementCea> Evenements;
};

// A null list gives an empty vector, so a test that must tell "no list" from "empty list" checks
// the pointer itself.
std::vector<UString> Textes(const IPtr<TListeMessagesParDestinataire>& AListe) {
  std::vector<UString> r;
  if (AListe)
    for (const IPtr<IResultat>& m : AListe->Messages()) r.push_back(m->GetMessage());
  return r;
}

// Also false for a null message, and true for a class derived from T.
template <class T>
bool Est(const IPtr<IResultat>& AMessage) {
  return dynamic_cast<T*>(AMessage.get()) != nullptr;
}

// The controllers under test receive just their settings and the journal flag; the user base, the
// journal and the published base's name reach them through Inscriptions, which SetUp therefore
// fills before a test creates one.
class ControleEtatApplication : public essai::DossierEssai {
 protected:
  void SetUp() override {
    DossierEssai::SetUp();
    Utilisateurs = CreerNonCompte<TBaseXiUTI>(0, 0u);
    Utilisateurs->InitialiserNouvelleBase();
    // Spr is the super-user's Ident, found through his number. Messages are asked for with this
    // Ident, so the number would not do in its place.
    Spr = Utilisateurs->Utilisateurs()
              ->TrouverArticle(Utilisateurs->Utilisateurs()->NumeroSuperviseur())
              ->Ident;
    Journaux = Nouveau<TJournauxEssaiCea>();
    Publiee = Nouveau<TImplInfosBasePublieeServeur>();
    Publiee->SetNomBase(u"Lycee");
    Inscriptions.Ajouter(IGestionBaseUtilisateurs::IID,
                         IPtr<IInterface>(Nouveau<TGestionBaseEssaiCea>(Utilisateurs)));
    Inscriptions.Ajouter(IJournauxEvenements::IID, IPtr<IInterface>(Journaux));
    Inscriptions.Ajouter(IInfosBasePublieeServeur::IID, IPtr<IInterface>(Publiee));
  }
  void TearDown() override {
    // The extensions go first: one of them holds a bare pointer to the user base destroyed next.
    Inscriptions.Retirer();
    Utilisateurs->Detruire();
    DossierEssai::TearDown();
  }
  // A controller on the settings file "config.xcfg" of the test, read anew.
  IPtr<TControleurEtatApplication> Controleur(bool AJournaliser = false) {
    // Both objects are new at each call, so what a second controller knows of the first one's
    // messages can have come through the file alone. This is how the tests play a restart.
    Parametres = Nouveau<TPersistanceParametresApplicatif>(CheminU("config.xcfg"));
    auto c = Nouveau<TControleurEtatApplication>(AJournaliser);
    c->SetParametres(Parametres);
    return c;
  }
  // The settings file as it is on disk.
  TNoeudXML RacineSurDisque(TDocumentXML& ADocument) {
    // Reads the bytes directly, without the settings object. The document is the caller's because
    // the returned node belongs to it and must not outlive it.
    ADocument.ChargerOctets(Lire("config.xcfg"));
    return ADocument.DocumentElement();
  }
  // The path has two steps, the common node and then the event's name. The argument is taken by
  // value so that its address can be handed to the subscribers during the call.
  void Publier(TypeRaccourciEvenementEtatApplication AEvenement, UString AArgument) {
    const UString LChemin[] = {KEvenementEtatApplication, NomEvenementEtatApplication(AEvenement)};
    Publisher.Notifier(std::span<const UString>(LChemin), &AArgument);
  }

  TBaseXiUTI* Utilisateurs = nullptr;
  uint32_t Spr = 0;
  IPtr<TJournauxEssaiCea> Journaux;
  IPtr<TImplInfosBasePublieeServeur> Publiee;
  IPtr<TPersistanceParametresApplicatif> Parametres;
  TPublisher Publisher;
  TInscriptionExtensions Inscriptions;
};

// The first number takes two digits and the second eight, padded with zeros: 10 and 255 give 0A
// and 000000FF. The fixed widths give a recipient one single spelling, which matters since this
// text is part of the key.
TEST(MessagesAEnvoyer, DestinataireEnHexadecimalMajuscule) {
  EXPECT_EQ(TexteDestinataire(10, 255), u"0A_000000FF");
  EXPECT_EQ(TexteDestinataire(0, 0xABCDEF01), u"00_ABCDEF01");
}

TEST(MessagesAEnvoyer, MemeTexteGardeUnSeulMessage) {
  TListeMessagesAEnvoyer s;
  s.AjouterMessage(u"Lycee", u"00_00000001", Nouveau<TMessageEchecSauvegarde>(u"05:00"));
  s.AjouterMessage(u"Lycee", u"00_00000001", Nouveau<TMessageEchecSauvegarde>(u"05:00"));
  s.AjouterMessage(u"Lycee", u"00_00000001", Nouveau<TMessageEchecSauvegarde>(u"06:00"));
  // The same text under another recipient is another key.
  s.AjouterMessage(u"Lycee", u"00_00000002", Nouveau<TMessageEchecSauvegarde>(u"05:00"));
  EXPECT_EQ(Textes(s.GetMessages({u"Lycee"}, u"00_00000001")),
            (std::vector<UString>{u"Echec de la sauvegarde de 05:00",
                                  u"Echec de la sauvegarde de 06:00"}));
  // GetMessages has taken the list of recipient 1 with its key; the one left is recipient 2's,
  // whose message had the same text.
  EXPECT_EQ(s.NombreCles(), 1u);
}

// A client's message whose date cannot be written is refused: it would stop
// every later save.
TEST(MessagesAEnvoyer, MessageNonEcrivibleRefuse) {
  TListeMessagesAEnvoyer s;
  // The date is far beyond what a calendar form can hold. The refusal must come before anything is
  // stored, hence no key afterwards, and the store must still accept a good message for the same
  // recipient.
  EXPECT_ANY_THROW(s.AjouterMessage(
      u"A", u"00_00000001",
      Nouveau<TMessageMiseAJourClientSpecifique>(u"c", u"1", u"2", u"p", TDateTime{1e12})));
  EXPECT_EQ(s.NombreCles(), 0u);
  s.AjouterMessage(u"A", u"00_00000001", Nouveau<TMessageEchecArchivage>(u"a"));
  EXPECT_EQ(s.NombreCles(), 1u);
}

TEST(MessagesAEnvoyer, PrisDansLOrdreDesContextesPuisVides) {
  TListeMessagesAEnvoyer s;
  s.AjouterMessage(u"B", u"00_00000001", Nouveau<TMessageEchecArchivage>(u"b"));
  s.AjouterMessage(u"A", u"00_00000001", Nouveau<TMessageEchecArchivage>(u"a"));
  s.AjouterMessage(u"C", u"00_00000001", Nouveau<TMessageEchecArchivage>(u"c"));
  // The result follows the order of the contexts asked for, not that of the additions (B, A, C). X
  // has no messages and is passed over.
  EXPECT_EQ(Textes(s.GetMessages({u"C", u"X", u"A"}, u"00_00000001")),
            (std::vector<UString>{u"Echec de l'archivage du c", u"Echec de l'archivage du a"}));
  // The first call emptied both contexts, and the answer is then a null list rather than an empty
  // one. B was not asked for and keeps its message.
  EXPECT_FALSE(s.GetMessages({u"C", u"A"}, u"00_00000001"));
  EXPECT_EQ(Textes(s.GetMessages({u"B"}, u"00_00000001")),
            std::vector<UString>{u"Echec de l'archivage du b"});
}

// Every message class reads back by name with its own fields.
TEST(MessagesAEnvoyer, FormeTexteRelueParClasse) {
  auto l = Nouveau<TListeMessagesParDestinataire>();
  l->Ajouter(Nouveau<TMessageEchecArchivage>(u"Lycée"));
  l->Ajouter(Nouveau<TMessageAvertissementSMS>(u"31/08/2027"));
  // The name has blanks around it on purpose: the message expected further down shows it trimmed.
  l->Ajouter(Nouveau<TMessageMiseAJourClientSurDisqueDistant>(u"  Client KIV ", u"5.0", u"5.1",
                                                              u"\\\\srv\\kiv"));
  // The whole part counts days and the half is noon, so 46000.5 reads as 09/12/2025 at 12:00 in
  // the expected message.
  l->Ajouter(Nouveau<TMessageMiseAJourClientSpecifique>(u"Client KIV", u"5.0", u"5.1", u"POSTE3",
                                                        TDateTime{46000.5}));
  l->Ajouter(Nouveau<TMessageReinitialisationProfils>());
  const UString LTexte = l->EcrireTexte();
  // Fatal, because the next check reads the first character.
  ASSERT_FALSE(LTexte.empty());
  EXPECT_EQ(LTexte[0], u'\uFEFF');
  // The count, then each object: its class's registered name, its sub-results, its fields.
  EXPECT_TRUE(LTexte.starts_with(u"\uFEFF5|TMESSAGEECHECARCHIVAGE|0|Lycée|")) << VersUtf8(LTexte);

  auto r = Nouveau<TListeMessagesParDestinataire>();
  r->LireTexte(LTexte);
  ASSERT_EQ(r->Messages().size(), 5u);
  // Compares wording and order in one go. The title is not part of the message text, so it is
  // checked on its own for the class that has one here.
  EXPECT_EQ(Textes(r), Textes(l));
  EXPECT_EQ(Supports<IResultatAvecTitre>(r->Messages()[1])->GetTitre(),
            u"Votre contrat SMS arrive à échéance le 31/08/2027");
  EXPECT_EQ(r->Messages()[2]->GetMessage(),
            u"Le Client KIV installé sur le lecteur réseau (\\\\srv\\kiv) n'est pas à jour par "
            u"rapport au serveur.\r\nNous vous conseillons d'installer la mise à jour 5.1 sur ce "
            u"lecteur réseau.");
  EXPECT_EQ(r->Messages()[3]->GetMessage(),
            u"Le Client KIV installé sur POSTE3 s'est connecté le 09/12/2025 à 12:00 au "
            u"serveur.\r\nSa version (5.0) était antérieure à celle du serveur (5.1), nous vous "
            u"conseillons de procéder à sa mise à jour.");
}

// A "|" inside a text no longer cuts its token: it comes back as "¦".
TEST(MessagesAEnvoyer, SeparateurDansUnTexte) {
  // The bar separates the tokens of the text form. Left as it is, "a|b" would be read as two
  // tokens and shift whatever follows.
  auto l = Nouveau<TListeMessagesParDestinataire>();
  l->Ajouter(Nouveau<TMessageEchecSauvegarde>(u"a|b"));
  auto r = Nouveau<TListeMessagesParDestinataire>();
  r->LireTexte(l->EcrireTexte());
  EXPECT_EQ(Textes(r), std::vector<UString>{u"Echec de la sauvegarde de a¦b"});
}

TEST(MessagesAEnvoyer, TexteTronqueRefuseListeInchangee) {
  auto l = Nouveau<TListeMessagesParDestinataire>();
  l->Ajouter(Nouveau<TMessageEchecSauvegarde>(u"x"));
  const UString LTexte = l->EcrireTexte();
  // The cases are a text short of its last character, a count of 2 with one object behind it, an
  // unknown class, a negative count and no text at all.
  for (const UString& t :
       {LTexte.substr(0, LTexte.size() - 1), UString(u"2|TMessageEchecSauvegarde|0|x|"),
        UString(u"1|TInconnue|"), UString(u"-1|"), UString()}) {
    SCOPED_TRACE(VersUtf8(t));
    auto r = Nouveau<TListeMessagesParDestinataire>();
    // This earlier message must still be there after the failure: the reading may replace the
    // content only once the whole text has been understood.
    r->Ajouter(Nouveau<TMessageReinitialisationProfils>());
    EXPECT_ANY_THROW(r->LireTexte(t));
    EXPECT_EQ(r->Messages().size(), 1u);
  }
}

// A message for the super-user is in the settings file at once, and a new
// settings object on the file (a restart) hands it over once.
TEST_F(ControleEtatApplication, MessageSPRSurvitAuRedemarrage) {
  // The controller is a temporary, gone at the end of the statement, so the message can reach the
  // next one through the file alone.
  Controleur()->AjouterMessageSPR(u"Lycee", Nouveau<TMessageEchecSauvegarde>(u"05:00"));
  auto c = Controleur();
  IPtr<TListeMessagesParDestinataire> m = c->GetMessages({u"Lycee"}, 0, Spr);
  ASSERT_TRUE(m);
  ASSERT_EQ(m->Messages().size(), 1u);
  EXPECT_TRUE(Est<TMessageEchecSauvegarde>(m->Messages()[0]));
  EXPECT_EQ(m->Messages()[0]->GetMessage(), u"Echec de la sauvegarde de 05:00");
  // Taken: the file holds no "MESSAGES" any more.
  TDocumentXML d;
  // Taking the last message must also rewrite the file; otherwise the controller created on the
  // next check would hand the message over again.
  EXPECT_FALSE(ChercherElementParTag(RacineSurDisque(d), u"MESSAGES"));
  EXPECT_FALSE(Controleur()->GetMessages({u"Lycee"}, 0, Spr));
}

TEST_F(ControleEtatApplication, SansSPRLeMessageEstRefuse) {
  // With number 0 there is no super-user to address.
  Utilisateurs->Utilisateurs()->SetNumeroSuperviseur(0);
  auto c = Controleur();
  try {
    c->AjouterMessageSPR(u"Lycee", Nouveau<TMessageEchecSauvegarde>(u"05:00"));
    // Reached when nothing was thrown; it fails the test and leaves it.
    FAIL();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"SPR non trouvé !!");
  }
}

// A bad entry of the file is journalled and dropped; the good ones load and
// a later message is saved.
TEST_F(ControleEtatApplication, EntreeIllisibleIgnoreeEtSauvegardeContinue) {
  // One valid list text serves in several entries, so that in those cases the key or the structure
  // alone is at fault.
  auto LBonne = Nouveau<TListeMessagesParDestinataire>();
  LBonne->Ajouter(Nouveau<TMessageEchecArchivage>(u"bon"));
  const std::string LListe = VersUtf8(LBonne->EcrireTexte());
  // The key joins the context and the recipient with a bar; "Bon" with 00_00000001 is what the
  // final reading asks for as context Bon, 0 and 1.
  const std::string LBon =
      "<MESSAGE><CLE>Bon|00_00000001</CLE><LISTE>" + LListe + "</LISTE></MESSAGE>";
  struct TCas {
    const char* Nom;
    std::string Entree;
    // Number of journal events expected. An empty key is journalled, whereas an entry with no key
    // element is left out silently, hence the 0 of the last case.
    size_t Journalises;
  } LCas[] = {
      {"clé vide", "<MESSAGE><CLE></CLE><LISTE>" + LListe + "</LISTE></MESSAGE>", 1},
      {"sans liste", "<MESSAGE><CLE>X|00_00000001</CLE></MESSAGE>", 1},
      {"clé en double", LBon, 1},
      {"liste illisible", "<MESSAGE><CLE>X|00_00000001</CLE><LISTE>3|TMessage</LISTE></MESSAGE>",
       1},
      {"classe inconnue", "<MESSAGE><CLE>X|00_00000001</CLE><LISTE>1|TAutre|</LISTE></MESSAGE>", 1},
      {"sans clé", "<MESSAGE><LISTE>" + LListe + "</LISTE></MESSAGE>", 0},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    // The journal is shared by the cases, so its events are cleared to make the count below that
    // of this file alone.
    Journaux->Evenements.clear();
    // The entry under test precedes the good one, which shows that reading goes on after it. In
    // the duplicate case the good entry simply stands there twice, and one copy is kept.
    Ecrire("config.xcfg", "<ROOT><MESSAGES>" + c.Entree + LBon + "</MESSAGES></ROOT>");
    auto LControleur = Controleur();
    ASSERT_EQ(Journaux->Evenements.size(), c.Journalises);
    // The case that journals nothing has no first event to look at.
    if (c.Journalises) {
      EXPECT_EQ(std::get<0>(Journaux->Evenements[0]), u"Application");
      EXPECT_EQ(std::get<1>(Journaux->Evenements[0]), u"Anomalie");
    }
    LControleur->AjouterMessage(u"Apres", 0, Nouveau<TMessageEchecSauvegarde>(u"x"), 1);

    auto LRelu = Controleur();
    // X is asked for as well: the unreadable entries use that key, and its absence from the result
    // shows that they left nothing behind.
    EXPECT_EQ(
        Textes(LRelu->GetMessages({u"Bon", u"Apres", u"X"}, 0, 1)),
        (std::vector<UString>{u"Echec de l'archivage du bon", u"Echec de la sauvegarde de x"}));
  }
}

// Both failure events become messages for the super-user under the base in
// service; with the journal flag, one journal event and no message.
TEST_F(ControleEtatApplication, EchecsDesTachesPublies) {
  auto c = Controleur();
  c->AbonnerEvenements(&Publisher);
  Publier(ECA_EchecSauvegarde, u"05:00");
  Publier(ECA_EchecArchivage, u"12/06/2027");
  // Same text as the first event, for the same recipient: it adds nothing, so two messages are
  // expected from three events.
  Publier(ECA_EchecSauvegarde, u"05:00");
  const UString LChemin[] = {KEvenementEtatApplication};
  Publisher.Notifier(std::span<const UString>(LChemin));  // nothing after the node: ignored
  EXPECT_TRUE(Journaux->Evenements.empty());
  // Read by a second controller, so the events must already have been saved by the first. Reading
  // also takes the messages, which is why a null list below proves that the 07:00 event was not
  // handled.
  auto m = Controleur()->GetMessages({u"Lycee"}, 0, Spr);
  ASSERT_TRUE(m);
  ASSERT_EQ(m->Messages().size(), 2u);
  EXPECT_TRUE(Est<TMessageEchecSauvegarde>(m->Messages()[0]));
  EXPECT_TRUE(Est<TMessageEchecArchivage>(m->Messages()[1]));
  c->DesabonnerEvenements(&Publisher);
  Publier(ECA_EchecSauvegarde, u"07:00");
  EXPECT_FALSE(Controleur()->GetMessages({u"Lycee"}, 0, Spr));

  // With the flag the same event goes to the journal instead, and the list for the super-user
  // stays null.
  auto j = Controleur(true);
  j->AbonnerEvenements(&Publisher);
  Publier(ECA_EchecSauvegarde, u"05:00");
  j->DesabonnerEvenements(&Publisher);
  EXPECT_FALSE(j->GetMessages({u"Lycee"}, 0, Spr));
  // The detail carries the very text the message would have had; category, title and information
  // are fixed wording.
  const std::vector<TEvenementCea> LAttendus = {{u"Base", u"Anomalie", 1,
                                                 u"Echec de la sauvegarde de 05:00",
                                                 u"Echec de l'archivage ou sauvegarde de la base"}};
  EXPECT_EQ(Journaux->Evenements, LAttendus);
}

TEST_F(ControleEtatApplication, PurgePublieeLanceLAgent) {
  Ecrire("sauv/Autre00.sauv", "a");
  Ecrire("sauv/Autre01.sauv", "b");
  // The two files are written within moments of each other, so an hour is taken off the first to
  // make their order by age certain.
  std::filesystem::last_write_time(
      Chemin("sauv/Autre00.sauv"),
      std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
  auto c = Controleur();
  c->AbonnerEvenements(&Publisher);
  // The argument is the path of a base file. The agent draws both its values from it: the folder
  // "sauv/" to purge and the name "Lycee", without its extension.
  Publier(ECA_PurgeRepertoireSauvegarde, CheminU("sauv/Lycee.kiv"));
  c->DesabonnerEvenements(&Publisher);
  // The purge runs apart from the notification, so the checks must wait for it. Unsubscribing
  // beforehand does not cancel it.
  c->AgentPurge().Attendre();
  EXPECT_EQ(c->AgentPurge().RepertoirePurge(), CheminU("sauv/"));
  EXPECT_EQ(c->AgentPurge().NomSauvegarde(), u"Lycee");
  // Of the two files the older one goes and the newer one stays, although neither bears the name
  // Lycee.
  EXPECT_FALSE(Existe("sauv/Autre00.sauv"));
  EXPECT_TRUE(Existe("sauv/Autre01.sauv"));
}

}  // namespace controle_etat_application_test
}  // namespace tessaron
