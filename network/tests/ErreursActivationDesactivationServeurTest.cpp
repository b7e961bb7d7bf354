// Errors of activation and deactivation of the data server: their handling
// and their crossing of a stream.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/noyau/Flux.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/objets/I_MessageSimple.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "network/ErreursActivationDesactivationServeur.h"

namespace tessaron {
namespace {

// The administration's subclass: title and message say who and how many.
class EClientsConnectesEssai : public EErreurArretMiseEnServiceClientsConnectes {
 public:
  // The class counts the connected clients by kind. Its base holds the server's name and the
  // counters, while the two overrides below turn them into the title and the message that the
  // tests read back.
  TS_CLASSE_EXCEPTION(EClientsConnectesEssai, EErreurArretMiseEnServiceClientsConnectes)
  explicit EClientsConnectesEssai(UString ANom = {}, const TypeNbConnectesParGenre& ANb = {})
      : EErreurArretMiseEnServiceClientsConnectes(std::move(ANom), ANb) {
    // During the base constructor a virtual call would not reach the overrides below, so the texts
    // are composed here, once the object already has this class. A further subclass with its own
    // texts would need the same call in its own constructor.
    Composer();
  }
  // Gets the server's name as a parameter, so the title depends on nothing that this class would
  // have to store or write to a stream.
  UString TitrePourServeurDonnees(const UString& ANom) const override {
    return u"Arrêt de " + ANom;
  }
  UString MessagePourNbConnectes(const TypeNbConnectesParGenre& ANb) const override {
    // Only two of the counters enter the sum; the others may hold values without changing the
    // text.
    return DepuisUtf8(std::to_string(ANb.Modification + ANb.Consultation) + " connectés");
  }
};
TS_DECLARER_CLASSE_SERIALISABLE(EClientsConnectesEssai);

// Records the messages shown and answers the questions with FReponse.
class MessagesErreursActivation : public ::testing::Test {
 protected:
  // Puts a message handler in the registered extension, where GererErreur finds it. A test that
  // skips this call runs with nobody to ask. AReponse is copied into the callback, so each call of
  // Installer fixes one answer for all later questions.
  void Installer(int32_t AReponse) {
    FPile = Nouveau<TPileGestionMessageSimple>(IPtr<IGestionMessageSimple>(
        Nouveau<TGestionMessageSimpleCallback>(
            [this, AReponse](const UString& AMessage, const UString& ATitre, int32_t) {
              // The title comes first, then a bar, then the message; an error without a title thus
              // gives a text that starts with the bar.
              FVus.push_back(VersUtf8(ATitre) + "|" + VersUtf8(AMessage));
              return AReponse;
            },
            true)
            .get()));
    FInscription.Ajouter(IPileGestionMessageSimple::IID, FPile);
  }
  IPtr<IPileGestionMessageSimple> FPile;
  TInscriptionExtensions FInscription;
  std::vector<std::string> FVus;
};

TEST_F(MessagesErreursActivation, ActivationSelonLaClasse) {
  Installer(IDYES);
  TypeContexteActivation c;
  // Both checks start switched on, so that one switched off by an error can be told from one that
  // was never on.
  c.Init({}, true, true);

  EXPECT_FALSE(EErreurRecuperableActivationServeur(u"T", u"M").GererErreur(c));
  EXPECT_TRUE(FVus.empty());  // recoverable: nothing shown
  EXPECT_TRUE(c.VerifierEmplacementBase);

  // A non-recoverable error is shown, yet it stays unhandled although the installed answer is yes:
  // the answer counts only for errors that ask a question.
  EXPECT_FALSE(EErreurMiseEnServiceBaseNonChargee(u"Titre", u"Pas de base").GererErreur(c));
  EXPECT_EQ(FVus, std::vector<std::string>{"Titre|Pas de base"});
  EXPECT_TRUE(c.VerifierEmplacementBase);

  FVus.clear();
  // This error is both recoverable and a question. Yes makes GererErreur return true and clears
  // the location check alone; the archive check keeps its value.
  EErreurMiseEnServiceEmplacementBaseInaproprie e(u"Sur un disque amovible", u"/media/b.nbx",
                                                  false);
  EXPECT_TRUE(e.Recuperable());
  EXPECT_TRUE(e.GererErreur(c));
  EXPECT_EQ(FVus, std::vector<std::string>{"|Sur un disque amovible"});
  EXPECT_FALSE(c.VerifierEmplacementBase);
  EXPECT_TRUE(c.VerifierArchiveSauvegarde);
}

TEST_F(MessagesErreursActivation, ClientsConnectesSelonLaReponse) {
  TypeNbConnectesParGenre n;
  // The message adds the two counters: 2 + 1 gives "3 connectés".
  n.Modification = 2;
  n.Consultation = 1;
  const EClientsConnectesEssai e(u"Lycée", n);
  EXPECT_EQ(e.Titre(), u"Arrêt de Lycée");
  EXPECT_EQ(e.Message(), u"3 connectés");

  TypeContexteDesactivation c;
  c.Init({TCP}, MDA_ArretFonctionServeur, true);
  // Nobody to ask (service mode): yes.
  EXPECT_TRUE(e.GererErreur(c));
  EXPECT_FALSE(c.VerifierClients);

  const int32_t KNon = 7;
  Installer(KNon);
  // The accepted call above cleared the flag; it is set again so that the refusal can be seen to
  // leave it alone.
  c.VerifierClients = true;
  EXPECT_FALSE(e.GererErreur(c));
  EXPECT_TRUE(c.VerifierClients);
  EXPECT_EQ(FVus, std::vector<std::string>{"Arrêt de Lycée|3 connectés"});

  EXPECT_FALSE(EErreurArretMiseEnServiceClientEnModeExclusif(u"T", u"Exclusif").GererErreur(c));
  EXPECT_EQ(FVus.back(), "T|Exclusif");
}

TEST(ErreursActivation, TraversentUnFlux) {
  TMemoryStream LFlux;
  auto f = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LFlux);
  EErreurMiseEnServiceEmplacementBaseInaproprie a(u"Lecteur distant", u"//nas/b.nbx", true);
  TypeNbConnectesParGenre n;
  // Gives every counter its own value, 1, 11, 21 and so on, so that two counters swapped or one
  // lost in the stream would break the comparison with n.
  for (size_t i = 0; i < TypeNbConnectesParGenre::Nombre; ++i)
    n[i] = static_cast<int32_t>(10 * i + 1);
  EClientsConnectesEssai b(u"Collège", n);
  EErreurMiseEnServiceMdPAdminNonValide c(u"Mise en service", u"Mot de passe");
  // The three errors follow one another in a single stream and must be read in the same order,
  // since each read starts where the previous one ended.
  f->EcrireObjet(&a, TFSTout::Instance());
  f->EcrireObjet(&b, TFSTout::Instance());
  f->EcrireObjet(&c, TFSTout::Instance());
  LFlux.SetPosition(0);

  auto la = LireException(f.get(), TFSTout::Instance());
  // The cast pointer only looks into the object that la holds, so la has to stay alive as long as
  // ta is used.
  auto* ta = dynamic_cast<EErreurMiseEnServiceEmplacementBaseInaproprie*>(la.get());
  ASSERT_NE(ta, nullptr);
  EXPECT_EQ(ta->Message(), u"Lecteur distant");
  EXPECT_EQ(ta->NomBase(), u"//nas/b.nbx");
  EXPECT_TRUE(ta->DisqueReseau());
  EXPECT_TRUE(ta->Recuperable());
  EXPECT_TRUE(ta->Titre().empty());

  auto lb = LireException(f.get(), TFSTout::Instance());
  auto* tb = dynamic_cast<EClientsConnectesEssai*>(lb.get());
  ASSERT_NE(tb, nullptr);
  EXPECT_EQ(tb->NomServeurDonnees(), u"Collège");
  EXPECT_EQ(tb->NbConnectes(), n);
  EXPECT_EQ(tb->Titre(), u"Arrêt de Collège");
  EXPECT_EQ(tb->Message(), b.Message());

  auto lc = LireException(f.get(), TFSTout::Instance());
  auto* tc = dynamic_cast<EErreurMiseEnServiceMdPAdminNonValide*>(lc.get());
  ASSERT_NE(tc, nullptr);
  EXPECT_EQ(tc->Titre(), u"Mise en service");
  EXPECT_FALSE(tc->Recuperable());
  // The reads have consumed exactly what was written; a field written but not read back would
  // leave the position short of the end.
  EXPECT_EQ(LFlux.GetPosition(), LFlux.GetSize());
  // Raised again, each keeps its class.
  EXPECT_THROW(tc->Relancer(), EErreurNonRecuperableActivationServeur);
}

TEST(ErreursActivation, CompteursParIndice) {
  TypeNbConnectesParGenre n;
  // The index and the named fields reach the same counters: index 0 is Serveur and index 9 is SPR.
  // Index 10 is the first one out of range and raises.
  n[0] = 1;
  n[9] = 5;
  EXPECT_EQ(n.Serveur, 1);
  EXPECT_EQ(n.SPR, 5);
  EXPECT_THROW(n[10], EListError);
}

}  // namespace
}  // namespace tessaron
