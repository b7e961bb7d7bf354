// The update-service vocabulary: journal events written and read back as XML
// with their texts, the XML form of the client's update parameters, the
// errors that cross a binary stream as their own classes, and the check of
// the peer that asks for a stop for update.
#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "essais/Textes.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Flux.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/SerialisationXml.h"
#include "foundation/systeme/XMLUtils.h"
#include "service/update/ErreursSvcMaj.h"
#include "service/update/EvenementsSvcMaj.h"
#include "service/update/TypesSvcMaj.h"

namespace tessaron {
namespace vocabulaire_svcmaj_test {

using essai::S;
using TAttributs = std::vector<std::pair<std::string, std::string>>;

// One row of the event table. The test below builds the journal element from the first two fields
// and compares the resulting object with all three.
struct TCasEvenement {
  // Mixed-case class name, as ClassName() answers it. Its upper-case form is what the journal
  // carries in "metainfo".
  std::string Classe;
  TAttributs Attributs;  // in the order the class writes them
  // UTF-8 text expected from GetTexteEvenement(), compared to the last byte, so dashes, accents,
  // double spaces and a trailing space all count.
  std::string Texte;
};

// Every event as the update service writes it, with the text a client shows.
const std::vector<TCasEvenement> KEvenements = {
    {"TEvenementNouvelleVersion",
     {{"produit", "Prod"}, {"version", "5.2"}},
     "Prod – La nouvelle version 5.2 est disponible."},
    {"TEvenementServeurOccupe",
     {{"produit", "Prod"}},
     "Prod : Serveur surchargé - Le téléchargement a été différé car il n'est pas prioritaire."},
    {"TEvenementFichierNonSigne",
     {{"produit", "Prod"}},
     "Prod : Le fichier reçu n'est pas correctement signe."},
    {"TEvenementFinInstallation",
     {{"produit", "Prod"}, {"chemin", "/opt/a"}},
     "Prod – Mise à jour réussie dans : /opt/a."},
    {"TEvenementDemInst",
     {{"produit", "Prod"}, {"chemin", "Autre"}},
     "Prod – Demande d'installation via le produit Autre."},
    {"TEvenementRelServNT",
     {{"servNT", "svc"}, {"etat", "4"}},
     "Relancement du service Windows : svc."},
    {"TEvenementStopNT", {{"servNT", "svc"}}, "Arrêt du service Windows : svc."},
    {"TEvenementEchecServiceNT",
     {{"servNT", "svc"}, {"etat", "3"}},
     "svc – Echec de l'arrêt du service Windows. Etat actuel : 3."},
    {"TEvenementRelanProc", {{"processus", "proc"}}, "Relancement du processus proc."},
    {"TEvenementEffacTele",
     {{"chemin", "/tmp/i"}},
     "Le fichier d'installation suivant a été supprimé : /tmp/i."},
    {"TEvenementPathProcessus",
     {{"processus", "proc"}},
     "proc – Impossible de faire un open process."},
    {"TEvenementInstChang",
     {{"produit", "Prod"}},
     "Prod – Installation annulée : lors de la demande d'installation le produit n'était pas dans "
     "la version actuelle."},
    {"TEvenementKillProc",
     {{"processus", "proc"}},
     "proc – Arrêt du processus suite à un échec de fermeture."},
    {"TEvenementEchecKillProc",
     {{"processus", "proc"}},
     "proc – L'arrêt du processus a échoué : 0."},
    {"TEvenementDebutInst",
     {{"produitTelecharge", "PT"}, {"cheminInstalle", "/ci"}, {"param", "-s"}},
     "PT – Installation de la mise à jour dans : /ci."},
    {"TEvenementArretApp", {{"nomApplication", "App"}}, "App – Demande d'arrêt de l'application."},
    {"TEvenementErrImp", {{"erreurProc", "12"}}, "Erreur lors de l'installation : Erreur 12."},
    {"TEvenementErrPre", {{"stringErreur", "se"}}, "Erreur du programme d'installation : se."},
    {"TEvenementErrInstCreatProc",
     {{"cardinalErreur", "-2"}},
     "Erreur lors du create Process de l'installation : -2."},
    {"TEvenementErreurTeleIna",
     {{"StringErreur", "SE"}, {"CheminExe", "/e"}},
     "Erreur inattendue lors du téléchargement de /e. Message d'erreur : SE"},
    {"TEvenementTimeOut", {{"timeOut", "30"}}, "L'installation a échoué : délai dépassé."},
    {"TEvenementEnreProd",
     {{"produit", "Prod"}},
     "Prod – Mise à jour automatique : premier référencement."},
    {"TEvenementEnreNouvInstProd",
     {{"produit", "Prod"}},
     "Prod – Mise à jour automatique : nouveau référencement."},
    {"TEvenementEnreMajProd",
     {{"produit", "Prod"}},
     "Prod – Mise à jour automatique : mise à jour du référencement."},
    {"TEvenementErrConnex",
     {{"produit", "Prod"}},
     "Prod – Impossible de communiquer avec la mise à jour automatique."},
    {"TEvenementErrNamedPipe",
     {{"produit", "Prod"}, {"processInfo", "pi"}},
     "Prod - processus : pi."},
    {"TEvenementErrNamedPipeMess", {{"message", "msg"}}, "Erreur de communication : msg."},
    {"TEvenementChangOpt",
     {{"produit", "Prod"}, {"majAuto", "True"}, {"heureFixe", "True"}, {"horaire", "545"}},
     "Prod – Activation de la mise à jour silencieuse à 9:05."},
    {"TEvenementMeillVers",
     {{"version", "5.2"}, {"produit", "Prod"}},
     "Prod – Vérification de la version disponible : version 5.2."},
    {"TEvenementTraceInfo",
     {{"produit", "Prod"}, {"version", "5.2"}},
     "Le produit Prod a interrogé le serveur de téléchargement. La réponse est : 5.2."},
    {"TEvenementRefusArret",
     {{"produit", "Prod"}, {"message", "msg"}, {"chemin", "/c"}},
     "Prod - Refus d'installation pour raisons produits : msg dans le chemin /c "},
    {"TEvenementVersionExacte",
     {{"version", "5.2"}, {"produit", "Prod"}},
     "Prod – La version 5.2 a été trouvée."},
    {"TEvenementFinTele", {{"produit", "Prod"}}, "Prod – Téléchargement de la mise à jour réussi."},
    {"TEvenementDebTel",
     {{"produit", "Prod"}, {"url", "http://u"}},
     "Prod – Démarrage du téléchargement de la mise à jour (http://u)."},
    {"TEvenementClean", {{"produit", "Prod"}}, "Suppression de l'installation : Prod."},
    {"TEvenementPertInter", {}, "Pas de connexion internet."},
    {"TEvenementFermeture", {}, "Fermeture du service de mise à jour."},
    {"TEvenementDemarrage", {}, "Démarrage de Mise à jour automatique."},
    {"TEvenementChangProx", {}, "Modification des paramètres de proxy http."},
    {"TEvenementInterOK", {}, "Connexion internet établie."},
    {"TEvenementErrTele",
     {{"produit", "Prod"}, {"message", "msg"}},
     "Prod – Echec du téléchargement de la mise à jour : msg."},
    {"TEvenementTypeMimeInvalid",
     {{"produit", "Prod"}, {"typeMime", "text/html"}, {"message", "<p>"}},
     "Prod – Type MIME Invalide : text/html  - Contenu de la réponse : <p>"},
    {"TEvenementErrHttp", {{"status", "404"}}, "Erreur Téléchargement. Erreur http 404."},
    {"TEvenementErrConnecWinHttp",
     {{"codeErreur", "12029"}},
     "Connexion internet impossible. Erreur http 12029."},
    {"TEvenementErrSoapServeur",
     {{"message", "msg"}, {"produit", "Prod"}},
     "Prod – Erreur SOAP : msg."},
};

// Works byte by byte, which suits the ASCII class names it is given. The cast to unsigned char is
// needed because std::toupper has undefined behaviour on a negative char.
std::string Majuscules(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// Keeps the document order, so comparing the result with a TAttributs checks the order of the
// attributes as well as their names and values.
TAttributs AttributsSaufMetaInfo(pugi::xml_node ANoeud) {
  TAttributs r;
  for (pugi::xml_attribute a : ANoeud.attributes())
    if (std::string(a.name()) != "metainfo") r.emplace_back(a.name(), a.value());
  return r;
}

// An element as a journal holds it: "metainfo" and the attributes.
pugi::xml_node Element(pugi::xml_document& ADocument, const std::string& AMetaInfo,
                       const TAttributs& AAttributs) {
  // The node is only a handle into ADocument: the document must outlive every use of the returned
  // element.
  pugi::xml_node e = ADocument.append_child("Evenement");
  e.append_attribute("metainfo").set_value(AMetaInfo.c_str());
  for (const auto& [n, v] : AAttributs) e.append_attribute(n.c_str()).set_value(v.c_str());
  return e;
}

// Goes through the general XML reader, which picks the class from the element, then asks the
// object for the journal interface. Exceptions from the reader reach the caller, which the tests
// on refused attributes rely on.
IPtr<IEvenementJournal> Lire(pugi::xml_node ANoeud) {
  return Supports<IEvenementJournal>(TFSSerialisationXml::DeserialiserDepuisXml(ANoeud));
}

// Takes each event from XML to object, to XML, to document text and back to an object. The text
// shown is checked at both ends, so a value lost in writing shows up even if the first read was
// right.
TEST(EvenementsSvcMaj, LusPuisReecritsAvecLeurTexte) {
  // Fixes the size of the table: whoever adds or drops a row must change this number too, so a row
  // can't vanish unnoticed.
  ASSERT_EQ(KEvenements.size(), 45u);
  for (const TCasEvenement& c : KEvenements) {
    SCOPED_TRACE(c.Classe);
    pugi::xml_document LJournal;
    // The name goes in as upper case, for example TEVENEMENTTIMEOUT, while the object found must
    // answer its mixed-case class name. LJournal is declared first because the element lives in
    // it.
    auto LEvenement = Lire(Element(LJournal, Majuscules(c.Classe), c.Attributs));
    ASSERT_TRUE(LEvenement);
    // The journal interface is cast across to the object base class to reach ClassName().
    EXPECT_EQ(S(dynamic_cast<TObjetInterfacable*>(LEvenement.get())->ClassName()), c.Classe);
    EXPECT_EQ(S(LEvenement->GetTexteEvenement()), c.Texte);

    // Written again, through the text of a document, and read once more.
    pugi::xml_document LCopie;
    // The target element starts without attributes, so all that is found on it afterwards was put
    // there by the serialisation.
    pugi::xml_node e = LCopie.append_child("Evenement");
    TFSSerialisationXml::SerialiserDansXml(e, LEvenement.get());
    // "metainfo" has to come before the event's own attributes, and it is written in upper case
    // again, as it was read.
    EXPECT_EQ(std::string(e.first_attribute().name()), "metainfo");
    EXPECT_EQ(std::string(e.attribute("metainfo").value()), Majuscules(c.Classe));
    // The attributes must come back complete, in the same order and with the same spelling of
    // names, such as "StringErreur" with its capital.
    EXPECT_EQ(AttributsSaufMetaInfo(e), c.Attributs);
    std::ostringstream LTexte;
    // Passing through real text exercises escaping too: the "<p>" message of
    // TEvenementTypeMimeInvalid must survive being written and parsed.
    LCopie.save(LTexte);
    pugi::xml_document LRelu;
    ASSERT_TRUE(LRelu.load_string(LTexte.str().c_str()));
    // pugixml's default save adds an XML declaration, but its default parse doesn't keep it as a
    // node, so the first child is the event element.
    auto LRelue = Lire(LRelu.first_child());
    ASSERT_TRUE(LRelue);
    EXPECT_EQ(S(LRelue->GetTexteEvenement()), c.Texte);
  }
}

// Covers the three wordings of the option-change event. The automatic flag is decided first: when
// it is false the text says deactivated, whatever the fixed-hour flag holds. Only with both flags
// true does the time appear.
TEST(EvenementsSvcMaj, TexteDuChangementDOptions) {
  struct TCas {
    const char* MajAuto;
    const char* HeureFixe;
    // Minutes since midnight: 545 is 9 * 60 + 5 and shows as 9:05, 600 shows as 10:00 and 0 as
    // 0:00. Minutes take two digits, hours aren't padded.
    const char* Horaire;
    std::string Texte;
  } LCas[] = {
      {"True", "True", "545", "P – Activation de la mise à jour silencieuse à 9:05."},
      {"True", "True", "600", "P – Activation de la mise à jour silencieuse à 10:00."},
      {"true", "TRUE", "0", "P – Activation de la mise à jour silencieuse à 0:00."},
      {"True", "False", "545", "P – Activation de la mise à jour automatique."},
      {"False", "True", "545", "P – Désactivation de la mise à jour automatique."},
      {"0", "-1", "545", "P – Désactivation de la mise à jour automatique."},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Texte);
    pugi::xml_document d;
    // The flags are passed as raw text so that the spellings accepted on reading are tested too:
    // "true" and "TRUE" count like "True", and "0" like "False".
    auto LEvenement = Lire(Element(d, "TEVENEMENTCHANGOPT",
                                   {{"produit", "P"},
                                    {"majAuto", c.MajAuto},
                                    {"heureFixe", c.HeureFixe},
                                    {"horaire", c.Horaire}}));
    EXPECT_EQ(S(LEvenement->GetTexteEvenement()), c.Texte);
  }
  // Booleans are written "True" and "False" whatever was read.
  pugi::xml_document d, LCopie;
  // Here "-1" is read as true and "0" as false. Writing them back must give the words, not the
  // numbers that were read.
  auto LEvenement =
      Lire(Element(d, "TEVENEMENTCHANGOPT",
                   {{"produit", "P"}, {"majAuto", "-1"}, {"heureFixe", "0"}, {"horaire", "1"}}));
  pugi::xml_node e = LCopie.append_child("e");
  TFSSerialisationXml::SerialiserDansXml(e, LEvenement.get());
  EXPECT_EQ(AttributsSaufMetaInfo(e),
            (TAttributs{
                {"produit", "P"}, {"majAuto", "True"}, {"heureFixe", "False"}, {"horaire", "1"}}));
}

// The failure code is a plain field set by the code, not one of the attributes listed for this
// class in the table, which is why the table expects 0 there after a read.
TEST(EvenementsSvcMaj, EchecDArretDuProcessusEnDecimal) {
  auto e = Nouveau<TEvenementEchecKillProc>();
  e->SetTexte(u"processus", u"serveur");
  // The largest unsigned 32-bit value: a signed conversion on the way to the text would show -1
  // instead.
  e->CodeEchec = 4294967295u;
  EXPECT_EQ(S(e->GetTexteEvenement()), "serveur – L'arrêt du processus a échoué : 4294967295.");
}

// An attribute that is missing, empty, not a number, fractional or too large must raise
// EConvertError rather than fall back to a default. For example 99999999999 is beyond 32 bits. The
// same goes for a boolean that is missing or spelt "oui".
TEST(EvenementsSvcMaj, AttributsInvalidesRefuses) {
  struct TCas {
    std::string MetaInfo;
    TAttributs Attributs;
  } LCas[] = {
      {"TEVENEMENTTIMEOUT", {}},
      {"TEVENEMENTTIMEOUT", {{"timeOut", ""}}},
      {"TEVENEMENTTIMEOUT", {{"timeOut", "trente"}}},
      {"TEVENEMENTTIMEOUT", {{"timeOut", "99999999999"}}},
      {"TEVENEMENTERRCONNECWINHTTP", {{"codeErreur", "12.5"}}},
      {"TEVENEMENTCHANGOPT", {{"produit", "P"}, {"heureFixe", "True"}, {"horaire", "1"}}},
      {"TEVENEMENTCHANGOPT",
       {{"produit", "P"}, {"majAuto", "oui"}, {"heureFixe", "True"}, {"horaire", "1"}}},
  };
  for (const TCas& c : LCas) {
    pugi::xml_document d;
    // Lire builds a new object for each case, so this only shows that the error gets out. What
    // happens to an existing object is checked after the loop.
    EXPECT_THROW(Lire(Element(d, c.MetaInfo, c.Attributs)), EConvertError) << c.MetaInfo;
  }

  // A refused read leaves the event as it was.
  auto LEvenement = Nouveau<TEvenementEchecServiceNT>();
  // Known values are set first, so that a partial read would show in the text.
  LEvenement->SetTexte(u"servNT", u"svc");
  LEvenement->SetEntier(u"etat", 3);
  pugi::xml_document d;
  // The first attribute is valid and the second is not. Storing "autre" before "x" is refused
  // would leave a mixed event, so all values have to be converted before any is stored.
  pugi::xml_node e = Element(d, "TEVENEMENTECHECSERVICENT", {{"servNT", "autre"}, {"etat", "x"}});
  EXPECT_THROW(LEvenement->DeserialiserDepuisXml(e), EConvertError);
  EXPECT_EQ(S(LEvenement->GetTexteEvenement()),
            "svc – Echec de l'arrêt du service Windows. Etat actuel : 3.");
}

// Attributes are reached by name and by type. An unknown name and a known name asked for with the
// wrong type both raise EListError.
TEST(EvenementsSvcMaj, AccesParNomVerifies) {
  auto e = Nouveau<TEvenementRelServNT>();
  EXPECT_THROW(e->SetTexte(u"inconnu", u"x"), EListError);
  EXPECT_THROW(e->SetTexte(u"etat", u"x"), EListError);  // an integer, not a text
  EXPECT_THROW(e->Booleen(u"servNT"), EListError);
  // Negative integers are kept as they are.
  e->SetEntier(u"etat", -7);
  EXPECT_EQ(e->Entier(u"etat"), -7);
}

// ---------------------------------------------------------------------------

TEST(ParamClientSvcMaj, FormeXml) {
  // Unlike the events, these parameters write their booleans as "-1" and "0". False options are
  // written as well, so the element carries all five attributes each time.
  TDocumentXML d;
  TNoeudXML r = d.Nouveau(u"R");
  TypeParamClientSvcMaj p;
  p.OptionsMaj.Inclure(osmMajHeureFixe);
  p.HeureMaj = 90;
  p.MajDemarrage = true;
  p.SerialiserDansXml(r);
  EXPECT_EQ(S(r.Xml()),
            "<R><TypeParamClientSvcMajV1 MajAutomatique=\"0\" MajHeureFixe=\"-1\" "
            "MajDerniereVersion=\"0\" "
            "HeureMaj=\"90\" MajDemarrage=\"-1\"/></R>");

  // Written again: the element is reused, not doubled.
  p.OptionsMaj = TypeOptionsSvcMaj{osmMajAutomatique, osmDerniereVersion};
  // -1 is written as a plain number, with no special form for a negative hour. The options are now
  // the opposite of the first write, so an attribute left over from it would show.
  p.HeureMaj = -1;
  p.MajDemarrage = false;
  p.SerialiserDansXml(r);
  EXPECT_EQ(S(r.Xml()),
            "<R><TypeParamClientSvcMajV1 MajAutomatique=\"-1\" MajHeureFixe=\"0\" "
            "MajDerniereVersion=\"-1\" "
            "HeureMaj=\"-1\" MajDemarrage=\"0\"/></R>");

  // The starting hour differs from the -1 in the document, so equality at the end proves that the
  // value was read and not merely left at a default.
  TypeParamClientSvcMaj LLu;
  LLu.HeureMaj = 5;
  EXPECT_TRUE(LLu.DeserialiserDepuisXml(r));
  EXPECT_EQ(LLu, p);
}

// Separates three outcomes: no element gives false, a bad element raises EConvertError, and both
// leave the parameters untouched; a good element gives true and replaces them.
TEST(ParamClientSvcMaj, LectureSansElementOuInvalide) {
  TypeParamClientSvcMaj LAvant;
  LAvant.OptionsMaj.Inclure(osmMajAutomatique);
  LAvant.HeureMaj = 600;
  LAvant.MajDemarrage = true;

  // The second case shows that the element name is case-sensitive. A missing HeureMaj is an error,
  // while missing option attributes simply count as false, as the last case shows.
  struct TCas {
    const char* Xml;
    // Expected answer of the read; it isn't looked at when Erreur is set.
    bool Lu;
    bool Erreur;
  } LCas[] = {
      {"<R/>", false, false},
      {"<R><Autre/><typeparamclientsvcmajv1 HeureMaj=\"1\" MajDemarrage=\"0\"/></R>", false, false},
      {"<R><TypeParamClientSvcMajV1 HeureMaj=\"x\" MajDemarrage=\"0\"/></R>", false, true},
      {"<R><TypeParamClientSvcMajV1 MajDemarrage=\"0\"/></R>", false, true},
      {"<R><TypeParamClientSvcMajV1 HeureMaj=\"1\" MajDemarrage=\"peut-être\"/></R>", false, true},
      {"<R><TypeParamClientSvcMajV1 HeureMaj=\"1\" MajDemarrage=\"False\" "
       "MajHeureFixe=\"True\"/></R>",
       true, false},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Xml);
    TDocumentXML d;
    d.ChargerTexte(DepuisUtf8(c.Xml));
    // A fresh copy for each case, so that no case sees what an earlier one stored.
    TypeParamClientSvcMaj p = LAvant;
    if (c.Erreur) {
      EXPECT_THROW(p.DeserialiserDepuisXml(d.DocumentElement()), EConvertError);
      // With "peut-être" the hour 1 is valid yet must not be kept: everything is converted before
      // the object changes.
      EXPECT_EQ(p, LAvant);
    } else {
      EXPECT_EQ(p.DeserialiserDepuisXml(d.DocumentElement()), c.Lu);
      // The object changes exactly when the read answers true. This works because the values of
      // the good case differ from LAvant.
      EXPECT_EQ(p == LAvant, !c.Lu);
    }
  }
  TDocumentXML d;
  d.ChargerTexte(
      u"<R><TypeParamClientSvcMajV1 HeureMaj=\"1\" MajDemarrage=\"False\" "
      u"MajHeureFixe=\"True\"/></R>");
  // Starts with osmMajAutomatique set, an option the document doesn't mention, to show that
  // options don't accumulate across reads.
  TypeParamClientSvcMaj p = LAvant;
  ASSERT_TRUE(p.DeserialiserDepuisXml(d.DocumentElement()));
  EXPECT_EQ(p.OptionsMaj, TypeOptionsSvcMaj{osmMajHeureFixe});  // the set is emptied first
  EXPECT_EQ(p.HeureMaj, 1);
  EXPECT_FALSE(p.MajDemarrage);
}

// ---------------------------------------------------------------------------

class ErreursSvcMaj : public ::testing::Test {
 protected:
  // Must stay declared before FFormateur, which is given its address at construction: members are
  // built in order and destroyed in reverse, so the stream outlives the formatter.
  TMemoryStream FFlux;
  IPtr<TBinaryFormatter> FFormateur = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &FFlux);

  // Writes the error into the emptied stream, rewinds and reads an object back. The final position
  // must equal the size: a class that reads fewer bytes than it wrote would leave the rest to
  // spoil whatever follows in a real stream.
  IPtr<IErreur> Traverser(IErreur* AErreur) {
    FFlux.Clear();
    FFormateur->EcrireObjet(AErreur, TFSTout::Instance());
    FFlux.SetPosition(0);
    auto r = Supports<IErreur>(FFormateur->LireInterface(TFSTout::Instance()));
    EXPECT_EQ(FFlux.GetPosition(), FFlux.GetSize());
    return r;
  }
};

// Each error must come back as its own class with the same message, not as a general error that
// only carries a text.
TEST_F(ErreursSvcMaj, TraversentUnFluxBinaireCommeLeurClasse) {
  struct TCas {
    IPtr<IErreur> Erreur;
    std::string Classe;
    std::string Message;
  } LCas[] = {
      {Nouveau<TSvcMajErreurVersionInexistante>(UString(u"5.2.0.3")),
       "TSvcMajErreurVersionInexistante", "La version 5.2.0.3 n'est pas disponible."},
      {Nouveau<TSvcMajErreurVersionEnCours>(UString(u"5.2")), "TSvcMajErreurVersionEnCours",
       "La version 5.2 est déjà en cours de téléchargement."},
      {Nouveau<TSvcMajErreurConnecWinHttp>(12029), "TSvcMajErreurConnecWinHttp",
       "Connexion internet impossible. Erreur http 12029."},
      {Nouveau<TSvcMajErreurTypeMimeNonValide>(UString(u"text/html"), UString(u"<html/>")),
       "TSvcMajErreurTypeMimeNonValide", "Le Type Mime n'est pas valide : text/html "},
      {Nouveau<TSvcMajErreurFichierNonSigne>(UString(u"0x800B0100")),
       "TSvcMajErreurFichierNonSigne",
       "Le fichier reçu n'est pas correctement signe. Code Erreur : 0x800B0100"},
      {Nouveau<TSvcMajErreurInstallation>(UString(u"Fermez le client.")),
       "TSvcMajErreurInstallation",
       "Un processus en exécution empêche le lancement de l'installation. Fermez le client. "},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Classe);
    // Checked before the crossing too, so a wrong wording is told apart from a loss in the stream.
    EXPECT_EQ(S(c.Erreur->GetMessage()), c.Message);
    auto LLue = Traverser(c.Erreur.get());
    ASSERT_TRUE(LLue);
    EXPECT_EQ(S(dynamic_cast<TObjetInterfacable*>(LLue.get())->ClassName()), c.Classe);
    EXPECT_TRUE(LLue->EstErreur());
    EXPECT_EQ(S(LLue->GetMessage()), c.Message);
  }
}

// The message alone doesn't prove that the extra fields cross: the MIME error's message leaves out
// the response content, so that is asked for through its own interface.
TEST_F(ErreursSvcMaj, ChampsPropresRelus) {
  // The temporary pointer lives until the end of the full expression, so the raw pointer stays
  // valid throughout the call.
  auto LMime = Traverser(
      Nouveau<TSvcMajErreurTypeMimeNonValide>(UString(u"text/plain"), UString(u"Réponse")).get());
  auto LContenu = Supports<IErreurTypeMimeNonValide>(LMime);
  ASSERT_TRUE(LContenu);
  EXPECT_EQ(LContenu->GetContenuReponse(), u"Réponse");

  auto LHttp = Traverser(Nouveau<TSvcMajErreurConnecWinHttp>(-1).get());
  // A borrowed pointer, valid as long as LHttp holds the object.
  auto* h = dynamic_cast<TSvcMajErreurConnecWinHttp*>(LHttp.get());
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(h->GetCodeErreur(), -1);

  // A stream cut inside the own fields is refused, never read past its end.
  FFlux.Clear();
  FFormateur->EcrireObjet(
      Nouveau<TSvcMajErreurTypeMimeNonValide>(UString(u"a/b"), UString(u"contenu")).get(),
      TFSTout::Instance());
  // Drops the last three bytes and keeps the start, so the reader recognises the object and then
  // runs short of data.
  FFlux.SetSize(FFlux.GetSize() - 3);
  FFlux.SetPosition(0);
  EXPECT_THROW(FFormateur->LireInterface(TFSTout::Instance()), Exception);
}

// ---------------------------------------------------------------------------

TEST(ArretPourMaj, SeulementDemandeParRoot) {
  // Only uid 0 is accepted. The last case converts -1 to the largest uid_t, which must not pass
  // for root.
  struct TCas {
    uid_t Uid;
    bool Autorise;
  } LCas[] = {
      {0, true}, {1, false}, {1000, false}, {65534, false}, {static_cast<uid_t>(-1), false}};
  for (const TCas& c : LCas) EXPECT_EQ(ArretPourMajAutorise(c.Uid), c.Autorise) << c.Uid;
}

// Smallest client that can be registered: each method does nothing or answers an empty value,
// since the test looks only at which object the accessors return.
class TClientEssai : public TObjetInterfacable, public virtual IClientSvcMaj {
 public:
  TS_CLASSE(TClientEssai, TObjetInterfacable)
  TS_INTERFACES(IClientSvcMaj)
  TClientEssai() : TObjetInterfacable(true) {}
  void LireJournalEvenements(const std::vector<UString>&, int32_t, TDocumentXML&) override {}
  bool EstConnecte() override { return false; }
  bool ServiceTelechargementAccessible() override { return false; }
  TypeParamClientSvcMaj GetParam() override { return {}; }
  void SetParam(const TypeParamClientSvcMaj&) override {}
  IPtr<IInformationApplication> GetInfosApplication() override { return nullptr; }
  TypeVersion GetMeilleureVersion() override { return {}; }
  void Demarrer() override {}
  void AttendreConnexionServiceMaj() override {}
  void MettreAJourSelonParametres() override {}
};

// Adds the principal interface to the same stub, so the two classes differ just in what
// GetClientSvcMajPrincipal() looks for.
class TClientPrincipalEssai : public TClientEssai, public virtual IClientSvcMajPrincipal {
 public:
  TS_CLASSE(TClientPrincipalEssai, TClientEssai)
  TS_INTERFACES(IClientSvcMajPrincipal)
  bool VerifierMiseAJour(bool) override { return false; }
};

// Expects no client registered at the start, so a registration left behind by another test in the
// same process would make it fail.
TEST(ClientSvcMaj, AccesseursDuClientEnregistre) {
  EXPECT_FALSE(GetClientSvcMaj());
  EXPECT_FALSE(GetClientSvcMajPrincipal());
  for (bool LPrincipal : {false, true}) {
    // Both branches are converted to the same pointer type because the conditional operator needs
    // a common one.
    IPtr<IClientSvcMaj> LClient = LPrincipal ? IPtr<IClientSvcMaj>(Nouveau<TClientPrincipalEssai>())
                                             : IPtr<IClientSvcMaj>(Nouveau<TClientEssai>());
    // Registers the client for this turn of the loop only. Being declared after LClient, it is
    // destroyed first, and the next turn starts with no client.
    TInscriptionExtensions LInscription(IClientSvcMaj::IID, IPtr<IInterface>(LClient));
    EXPECT_EQ(GetClientSvcMaj(), LClient);
    auto LPrincipale = GetClientSvcMajPrincipal();
    // A plain client is found by the first accessor but gives null from the second.
    EXPECT_EQ(static_cast<bool>(LPrincipale), LPrincipal);
    if (LPrincipale) {
      // Casts back to the class so that the comparison is about the same object, not about two
      // interface addresses.
      EXPECT_EQ(dynamic_cast<TClientEssai*>(LPrincipale.get()), LClient.get());
    }
  }
  // Shows that the registration ended with its scope.
  EXPECT_FALSE(GetClientSvcMaj());
}

}  // namespace vocabulaire_svcmaj_test
}  // namespace tessaron
