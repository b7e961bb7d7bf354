// The base-file port types through the SOAP engine: every operation of the
// first forwarded to the base-file administration (which confines the
// caller's names) with its failures as the port's faults; the school
// operations: the school year, the grid of a new base, and the creation of a
// school base in the current-base folder, whose name must be a bare file
// name.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "essais/DossierEssai.h"
#include "essais/JournalEssai.h"
#include "foundation/noyau/FormatDate.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "school/files/AuxSWGestionFichierBase.h"
#include "school/files/GestionBaseDemarrageServeur.h"
#include "school/files/GestionnaireRepertoire.h"
#include "school/model/settings/ParametresGrille.h"
#include "server/SWGestionFichierBase.h"
#include "server/ServicesFichiersBase.h"
#include "server/tests/ServiceASFichierBaseEssai.h"
#include "server/tests/soap/EnveloppeSoapEssai.h"

namespace tessaron {
namespace test_sw_fichier_base {
namespace {

using essai_soap::AppelerSoap;
using essai_soap::EstFaute;

// Each constant is used twice: AppelerSoap receives it as the namespace of the call, and the
// rights test at the end passes it to the registry to look the port up. It must therefore match
// the name its port is registered under.
const std::string KEspace = "urn:MvSvcAdminServeurSco-PortGestionFichierBase";
const std::string KEspaceNebrix = "urn:MvSvcAdminServeurSco-PortGestionFichierBaseNebrix";

// Records each call with its arguments; raises Lever when set.
class TAuxEnregistreur : public TObjetInterfacable, public virtual IAuxSWGestionFichierBase {
 public:
  TS_CLASSE(TAuxEnregistreur, TObjetInterfacable)
  TS_INTERFACES(IAuxSWGestionFichierBase)
  TAuxEnregistreur() : TObjetInterfacable(true) {}
  // Empty by default, so calls succeed. Noter tests it before the call because invoking an empty
  // std::function throws.
  std::function<void()> Lever;
  // One entry per call, in call order: the method's name, then its arguments, each after a '|',
  // with booleans as 1 or 0. Arguments are not escaped, so an argument that starts with a bar
  // gives a doubled one, as in "SupprimerBase||A|/../../x".
  std::vector<UString> Appels;
  // The answer ViderRepertoireBaseCourante gives. False plays a current base that cannot be
  // released.
  bool LibererBase = true;

  // The call is recorded before Lever runs, so an operation that fails still leaves its entry in
  // Appels.
  void Noter(UString AAppel) {
    Appels.push_back(std::move(AAppel));
    if (Lever) Lever();
  }
  void NouvelleBase(const UString& n, bool f) override {
    Noter(u"NouvelleBase|" + n + (f ? u"|1" : u"|0"));
  }
  void ChargerBase(const UString& n) override { Noter(u"ChargerBase|" + n); }
  void Enregistrer() override { Noter(u"Enregistrer"); }
  void EnregistrerSous(const UString& n) override { Noter(u"EnregistrerSous|" + n); }
  void Renommer(const UString& a, const UString& n) override { Noter(u"Renommer|" + a + u"|" + n); }
  std::vector<uint8_t> EcrireCopieBase() override {
    Noter(u"EcrireCopieBase");
    // The last byte, 0xFF, cannot occur in UTF-8 text, so the reply is right only if the bytes
    // travel as binary: 6B 69 76 FF becomes "a2l2/w==" in base64.
    return {'k', 'i', 'v', 0xFF};
  }
  UString GetBases(const std::vector<UString>& c) override {
    UString r = u"GetBases";
    for (const UString& x : c) r += u"|" + x;
    Noter(r);
    // Markup on purpose: the reply must carry it escaped, as &lt;Bases/&gt;, and not as a child
    // element of the envelope.
    return u"<Bases/>";
  }
  UString GetCarteIdentiteBase(const UString& n) override {
    Noter(u"GetCarteIdentiteBase|" + n);
    return u"<Carte/>";
  }
  void GererRepertoire(const UString& c, const UString& k, const UString& d) override {
    Noter(u"GererRepertoire|" + c + u"|" + k + u"|" + d);
  }
  void SupprimerRepertoire(const UString& c) override { Noter(u"SupprimerRepertoire|" + c); }
  void SupprimerBase(const UString& n) override { Noter(u"SupprimerBase|" + n); }
  void RemplacerBaseCourante(const UString& a, const UString& b, const UString& c) override {
    Noter(u"RemplacerBaseCourante|" + a + u"|" + b + u"|" + c);
  }
  void GererErreurBaseCourante(const UString& m) override {
    Noter(u"GererErreurBaseCourante|" + m);
  }
  // The two flags are written side by side without a bar, overwrite first and content test second:
  // "10" is overwrite without the test, "01" the reverse.
  void FabriquerZipPreparationAnneeSuivanteEx(bool f, bool t) override {
    Noter(UString(u"FabriquerZip|") + (f ? u"1" : u"0") + (t ? u"1" : u"0"));
  }
  // Leaves no entry in Appels, so a test that compares Appels would not notice a call to it.
  void DeposerBaseTelechargee(const UString&, TStream&, UString&) override {}
  // Adds its entry directly instead of through Noter, so Lever has no effect here; LibererBase
  // alone decides the outcome.
  bool ViderRepertoireBaseCourante(TPileActions&) override {
    Appels.push_back(u"ViderRepertoireBaseCourante");
    return LibererBase;
  }
};

// The value goes into the XML as it is. A value holding '<' or '&' must be escaped by the caller,
// or the envelope is no longer well formed.
std::string Chaine(const char* ANom, const std::string& AValeur) {
  return std::string("<") + ANom + ">" + AValeur + "</" + ANom + ">";
}
// The prefixes x and d are not declared here: the fragment is valid only inside an envelope that
// binds them, which AppelerSoap must supply.
std::string Booleen(const char* ANom, bool AValeur) {
  return std::string("<") + ANom + " x:type=\"d:boolean\">" + (AValeur ? "true" : "false") + "</" +
         ANom + ">";
}

class SWGestionFichierBase : public ::testing::Test {
 protected:
  // Both ports share one registry, and the namespace given to AppelerSoap selects between them.
  // GoogleTest builds a new fixture for each test, so neither registrations nor recorded calls
  // pass from one test to the next.
  void SetUp() override {
    EnregistrerPortSWGestionFichierBase(FRegistre);
    EnregistrerPortSWGestionFichierBaseNebrix(FRegistre);
    // The port finds the administration through this registration, not through an argument. Once
    // it is withdrawn, operations answer a fault, which EchecsTraduitsEnFautes checks at its end.
    FInscription.Ajouter(IAuxSWGestionFichierBase::IID, IPtr<IInterface>(FAux.get()));
  }
  // Bound to the first port. Tests of the Nebrix port call AppelerSoap themselves with
  // KEspaceNebrix.
  std::string Appeler(const std::string& ACorps) { return AppelerSoap(FRegistre, KEspace, ACorps); }

  TRegistreSoap FRegistre;
  IPtr<TAuxEnregistreur> FAux = Nouveau<TAuxEnregistreur>();
  // Declared after FAux, so it is destroyed before it: the registration goes first and the
  // fixture's reference to the recorder afterwards.
  TInscriptionExtensions FInscription;
};

// Each operation reaches the administration with the caller's names as
// sent: the administration is where they are confined.
TEST_F(SWGestionFichierBase, ChaqueOperationPasseParLAdministration) {
  // Names such as "../n.kiv" or "/etc/passwd" are expected in the record unchanged. A port that
  // cleaned or refused them itself would fail here, even if the result looked harmless.
  const struct {
    std::string Corps;
    // The exact entry expected in Appels. Both zip operations lead to
    // FabriquerZipPreparationAnneeSuivanteEx: the short one has no content-test parameter, and
    // "10" for an overwrite of true shows that the port fills in false.
    const char16_t* Appel;
    // A fragment searched for in the reply. The response tags are left without their closing '>'
    // so that attributes may follow the name.
    std::string Reponse;
  } cas[] = {
      {"<p:NouvelleBase><AContexte>" + Booleen("ForcerEcrasementFichier", true) +
           Chaine("NomFichierChoisi", "../n.kiv") + "</AContexte></p:NouvelleBase>",
       u"NouvelleBase|../n.kiv|1", "<NS1:NouvelleBaseResponse"},
      {"<p:ChargerBase>" + Chaine("ANomBase", "/etc/passwd") + "</p:ChargerBase>",
       u"ChargerBase|/etc/passwd", "<NS1:ChargerBaseResponse"},
      {"<p:Enregistrer/>", u"Enregistrer", "<NS1:EnregistrerResponse"},
      {"<p:EnregistrerSous><AInfos>" + Chaine("NomFichierChoisi", "..\\x.kiv") +
           "</AInfos></p:EnregistrerSous>",
       u"EnregistrerSous|..\\x.kiv", "<NS1:EnregistrerSousResponse"},
      {"<p:Renommer><AInfos>" + Chaine("AncienNom", "a.kiv") + Chaine("NouveauNom", "b.kiv") +
           "</AInfos></p:Renommer>",
       u"Renommer|a.kiv|b.kiv", "<NS1:RenommerResponse"},
      {"<p:EcrireCopieBase/>", u"EcrireCopieBase",
       "<return xsi:type=\"xsd:base64Binary\">a2l2/w==</return>"},
      {"<p:GetBases><ACategories x:type=\"enc:Array\" "
       "enc:arrayType=\"d:string[2]\"><item>CATA</item>"
       "<item>CATB</item></ACategories></p:GetBases>",
       u"GetBases|CATA|CATB", "<return xsi:type=\"xsd:string\">&lt;Bases/&gt;</return>"},
      {"<p:GetCarteIdentiteBase>" + Chaine("ANomFichierBase", "../../x.kiv") +
           "</p:GetCarteIdentiteBase>",
       u"GetCarteIdentiteBase|../../x.kiv",
       "<return xsi:type=\"xsd:string\">&lt;Carte/&gt;</return>"},
      {"<p:GererRepertoire>" + Chaine("ACode", "SAUVEGARDE") +
           Chaine("ACategorie", "CATSAUVEGARDE") + Chaine("ACheminAbsolu", "/srv/sauv") +
           "</p:GererRepertoire>",
       u"GererRepertoire|SAUVEGARDE|CATSAUVEGARDE|/srv/sauv", "<NS1:GererRepertoireResponse"},
      {"<p:SupprimerRepertoire>" + Chaine("ACode", "X") + "</p:SupprimerRepertoire>",
       u"SupprimerRepertoire|X", "<NS1:SupprimerRepertoireResponse"},
      {"<p:SupprimerBase>" + Chaine("ACheminRelatifBase", "|A|/../../x") + "</p:SupprimerBase>",
       u"SupprimerBase||A|/../../x", "<NS1:SupprimerBaseResponse"},
      {"<p:RemplacerBaseCourante>" + Chaine("ACheminRelatifBaseCourante", "c") +
           Chaine("ACheminRelatifBaseDeRemplacement", "r") +
           Chaine("ACheminRelatifRepertoireSauvegardeBaseCourante", "s") +
           "</p:RemplacerBaseCourante>",
       u"RemplacerBaseCourante|c|r|s", "<NS1:RemplacerBaseCouranteResponse"},
      {"<p:GererErreurBaseCourante>" + Chaine("AMessage", "m") + "</p:GererErreurBaseCourante>",
       u"GererErreurBaseCourante|m", "<NS1:GererErreurBaseCouranteResponse"},
      {"<p:FabriquerZipPreparationAnneeSuivante>" + Booleen("AForcerEcrasement", true) +
           "</p:FabriquerZipPreparationAnneeSuivante>",
       u"FabriquerZip|10", "<NS1:FabriquerZipPreparationAnneeSuivanteResponse"},
      {"<p:FabriquerZipPreparationAnneeSuivanteEx>" + Booleen("AForcerEcrasement", false) +
           Booleen("ATesterContenuBase", true) + "</p:FabriquerZipPreparationAnneeSuivanteEx>",
       u"FabriquerZip|01", "<NS1:FabriquerZipPreparationAnneeSuivanteExResponse"},
  };
  for (const auto& c : cas) {
    // Emptied for each case because the comparison below is with a vector of one entry: a
    // leftover, a second call or a missing call would each fail it.
    FAux->Appels.clear();
    const std::string r = Appeler(c.Corps);
    EXPECT_NE(r.find(c.Reponse), std::string::npos) << c.Corps << "\n" << r;
    EXPECT_EQ(FAux->Appels, std::vector<UString>{c.Appel}) << c.Corps;
  }
}

// A single operation is enough to provoke the failures, because Lever throws from inside the
// recorder, whichever method is called. What varies is the type of the exception, and with it the
// form of the fault.
TEST_F(SWGestionFichierBase, EchecsTraduitsEnFautes) {
  const std::string KZip = "<p:FabriquerZipPreparationAnneeSuivante>" +
                           Booleen("AForcerEcrasement", false) +
                           "</p:FabriquerZipPreparationAnneeSuivante>";
  const struct {
    const char* Cas;
    // Runs inside Noter, so the exception crosses the port's method just as one thrown by the
    // administration would.
    std::function<void()> Lever;
    // The date case traces a day count into XML: 46203 is 30 June 2026 counted from 30 December
    // 1899, and .75 of a day is 18:00. The last case wants the Fault element closed right after
    // faultstring, so a plain Exception must add no detail. Code 1001 appears for two different
    // exceptions, so a client cannot tell them apart by the code alone.
    std::string Attendu;
  } cas[] = {
      {"archive existante",
       [] { throw TExceptionFichierExistant(u"/p/PreparationAS.zip", 46203.75); },
       "<faultstring>Fichier déjà existant</faultstring><detail>"
       "<REFichierDejaExistantAvecDate xsi:type=\"NS1:REFichierDejaExistantAvecDate\">"
       "<Code xsi:type=\"xsd:int\">1000</Code><Message xsi:type=\"xsd:string\">Fichier déjà "
       "existant</Message>"
       "<DateFichier xsi:type=\"xsd:dateTime\">2026-06-30T18:00:00</DateFichier>"},
      {"base vide", [] { throw TExceptionPreparationAnneeSuivanteSurBaseVide(); },
       "<Code xsi:type=\"xsd:int\">1001</Code><Message xsi:type=\"xsd:string\">Préparation année "
       "suivante sur "
       "base vide</Message>"},
      {"base publiée non chargée",
       [] { throw TExceptionBasePublieeNonChargee(u"Aucune base chargée", u"1001"); },
       "xsi:type=\"NS1:ERemotableException\"><Code xsi:type=\"xsd:int\">1001</Code>"},
      {"autre échec", [] { throw Exception(u"Répertoire inexistant"); },
       "<faultstring>Répertoire inexistant</faultstring></SOAP-ENV:Fault>"},
  };
  for (const auto& c : cas) {
    // Replaces the previous case's exception. The last one stays set after the loop.
    FAux->Lever = c.Lever;
    const std::string r = Appeler(KZip);
    EXPECT_NE(r.find(c.Attendu), std::string::npos) << c.Cas << "\n" << r;
  }
  // The recorder still exists and would still throw "Répertoire inexistant" if it were reached.
  // Getting the other message therefore proves that the port noticed the missing registration
  // before calling anything.
  FInscription.Retirer();
  EXPECT_NE(
      Appeler("<p:Enregistrer/>").find("La gestion des fichiers de base n'est pas disponible"),
      std::string::npos);
}

TEST_F(SWGestionFichierBase, GrilleParDefautEnMinutes) {
  // The two counts are read from the model's own defaults, so a change of those values does not
  // break the test. The first day, 2, and the duration, 60, are written out and would have to be
  // changed here.
  TypeParametresGrilleNouvelleBase g;
  g.InitSelonPays();
  const std::string r = AppelerSoap(FRegistre, KEspaceNebrix, "<p:GetParametresGrilleHoraire/>");
  std::string LJours;
  // Indexes 0 to 5 give true and index 6 gives false: six open days out of the seven announced by
  // "boolean[7]".
  for (int i = 0; i < 7; ++i)
    LJours +=
        std::string("<item xsi:type=\"xsd:boolean\">") + (i < 6 ? "true" : "false") + "</item>";
  // The whole structure is compared as one string, so the order of the fields and their declared
  // types count as much as their values.
  EXPECT_NE(
      r.find(
          "<return xsi:type=\"NS1:TParametresGrilleHoraire\">"
          "<JoursOuvres xsi:type=\"SOAP-ENC:Array\" SOAP-ENC:arrayType=\"xsd:boolean[7]\">" +
          LJours +
          "</JoursOuvres><PremierJourSemaine xsi:type=\"xsd:unsignedInt\">2</PremierJourSemaine>"
          "<NbSequencesParJour xsi:type=\"xsd:unsignedInt\">" +
          std::to_string(g.SequencesParJour) +
          "</NbSequencesParJour><NbPlacesParSequence xsi:type=\"xsd:unsignedInt\">" +
          std::to_string(g.PlacesParSequence) +
          "</NbPlacesParSequence><DureeSequence xsi:type=\"xsd:unsignedInt\">60</DureeSequence>"),
      std::string::npos)
      << r;
}

// This fixture installs no base server, unlike SWNouvelleBaseSco, so no base is loaded. The port
// must then answer a fault with code 1001 and not an empty year.
TEST_F(SWGestionFichierBase, AnneeScolaireSansBase) {
  const std::string r = AppelerSoap(FRegistre, KEspaceNebrix, "<p:GetAnneeScolaireBaseCourante/>");
  EXPECT_NE(r.find("<faultstring>Aucune base chargée</faultstring>"), std::string::npos) << r;
  EXPECT_NE(r.find("<Code xsi:type=\"xsd:int\">1001</Code>"), std::string::npos) << r;
}

// Records the declarations asked of the previous years' bases manager.
class TAnneesPrecedentesEssai : public TObjetInterfacable,
                                public virtual IGestionBasesAnneesPrecedentes {
 public:
  TS_CLASSE(TAnneesPrecedentesEssai, TObjetInterfacable)
  TS_INTERFACES(IGestionBasesAnneesPrecedentes)
  TAnneesPrecedentesEssai() : TObjetInterfacable(true) {}
  // Keeps the year with the overwrite flag, so that a test can check the flag the port chose as
  // well as the year it was sent.
  void DeclarerBasePreparationAnneeSuivante(int32_t AAnnee, bool AEcraser) override {
    Appels.push_back({AAnnee, AEcraser});
  }
  // Returns what the test put in Bases; the port chooses the base to delete from this list.
  TArrayInfosBaseAnneePrecedente GetListeBases() override { return Bases; }
  void AjouterBase(const UString&, const UString&, const std::vector<uint8_t>&, bool, TDateTime,
                   TDateTime) override {}
  // Only records the identifier. Bases keeps its entry, so a base "deleted" here is still listed
  // at the next call.
  void SupprimerBase(const UString& AIdentifiant) override { Supprimees.push_back(AIdentifiant); }
  std::vector<uint8_t> GetContenuBase(const UString&, bool) override { return {}; }
  bool GetInfosBase(const UString&, UString&, TypeVersion&, UString&) override { return false; }
  UString GetNomFichierBase(const UString&) override { return {}; }
  std::vector<std::pair<int32_t, bool>> Appels;
  TArrayInfosBaseAnneePrecedente Bases;
  std::vector<UString> Supprimees;
};

// Follows one base through four requests: no manager, years that do not match, a match while
// deletion is forbidden, and the same match once it is allowed.
TEST_F(SWGestionFichierBase, SupprimerBAPParLePort) {
  const auto Appel = [](int a, int b, bool interdire) {
    return "<p:SupprimerBAP><AAnneeDebut x:type=\"d:unsignedShort\">" + std::to_string(a) +
           "</AAnneeDebut><AAnneeFin x:type=\"d:unsignedShort\">" + std::to_string(b) +
           "</AAnneeFin><AInterdireSuppressionBAPManuel x:type=\"d:boolean\">" +
           (interdire ? "true" : "false") + "</AInterdireSuppressionBAPManuel></p:SupprimerBAP>";
  };
  // Without the manager: a fault, never a false success.
  EXPECT_TRUE(EstFaute(AppelerSoap(FRegistre, KEspaceNebrix, Appel(2023, 2024, false))));
  // Created and registered only now because the request above needs the manager to be absent.
  // LInscription stays in scope until the end of the test.
  auto g = Nouveau<TAnneesPrecedentesEssai>();
  const auto Le = [](int32_t a, int32_t m) { return TDateTime(EncoderDate(a, m, 1)); };
  TypeInfosBaseAnneePrecedente b;
  b.Identifiant = u"{A}";
  // With DateFin this spans 1 September 2023 to 1 July 2024, which the request for 2023 and 2024
  // must match. The years are compared, not the days: the request carries nothing finer.
  b.DateDebut = Le(2023, 9);
  b.DateFin = Le(2024, 7);
  g->Bases.push_back(b);  // pushed by a client
  TInscriptionExtensions LInscription(IGestionBasesAnneesPrecedentes::IID,
                                      IPtr<IInterface>(g.get()));
  // No base runs from 2022 to 2023, so there is nothing to refuse: the answer is a success even
  // with the ban set, and no deletion is asked for.
  EXPECT_FALSE(EstFaute(AppelerSoap(FRegistre, KEspaceNebrix, Appel(2022, 2023, true))));
  EXPECT_TRUE(g->Supprimees.empty());
  const std::string r = AppelerSoap(FRegistre, KEspaceNebrix, Appel(2023, 2024, true));
  EXPECT_NE(r.find("Base année précédente poussée par le client ! Suppression interdite"),
            std::string::npos)
      << r;
  // The refusal must come before the manager is asked to delete; a fault sent after the deletion
  // would be caught here.
  EXPECT_TRUE(g->Supprimees.empty());
  // Only the flag differs from the refused request. Exactly one identifier must then have been
  // recorded, which also confirms that the earlier requests deleted nothing.
  EXPECT_FALSE(EstFaute(AppelerSoap(FRegistre, KEspaceNebrix, Appel(2023, 2024, false))));
  EXPECT_EQ(g->Supprimees, std::vector<UString>{u"{A}"});
}

TEST_F(SWGestionFichierBase, BaseAnneePrecedenteDepuisLaPreparation) {
  const std::string KCorps =
      "<p:FabriquerBAPDepuisZipPreparationAnneeSuivante><AAnneeDebut x:type=\"d:unsignedShort\">"
      "2025</AAnneeDebut></p:FabriquerBAPDepuisZipPreparationAnneeSuivante>";
  // Without the manager, nothing.
  EXPECT_FALSE(EstFaute(AppelerSoap(FRegistre, KEspaceNebrix, KCorps)));
  // From here the same body has an effect, where the first request was accepted and did nothing.
  auto g = Nouveau<TAnneesPrecedentesEssai>();
  TInscriptionExtensions LInscription(IGestionBasesAnneesPrecedentes::IID,
                                      IPtr<IInterface>(g.get()));
  EXPECT_FALSE(EstFaute(AppelerSoap(FRegistre, KEspaceNebrix, KCorps)));
  // The request has no overwrite parameter, so the true in the pair is the port's own choice.
  // There is one entry for two requests because the first was sent before the manager was
  // registered.
  EXPECT_EQ(g->Appels, (std::vector<std::pair<int32_t, bool>>{{2025, true}}));
}

// Tests the choice on its own, without SOAP or a manager. The function returns an identifier,
// returns an empty text when no base matches, and throws when the match may not be deleted.
TEST(SWSupprimerBAP, ChoixDeLaBaseEtRefus) {
  const auto Le = [](int32_t a, int32_t m) { return TDateTime(EncoderDate(a, m, 1)); };
  // {B} and {C} both start in 2024 and end in 2025 although their months differ, so the position
  // in the list decides and {B} wins. The last field is true for a base the ban does not protect:
  // {A} is returned even with Interdire set, {B} is refused.
  const std::vector<TypeBaseAnneePrecedenteSW> LBases = {
      {u"{A}", Le(2023, 9), Le(2024, 7), true},
      {u"{B}", Le(2024, 9), Le(2025, 7), false},
      {u"{C}", Le(2024, 8), Le(2025, 6), true},
  };
  const struct {
    // Both years must belong to the same base: 2023 with 2025 finds nothing, although {A} starts
    // in 2023 and {B} ends in 2025.
    uint16_t Debut, Fin;
    bool Interdire;
    const char16_t* Attendu;  // nil: refused
  } cas[] = {
      {2023, 2024, true, u"{A}"},
      {2024, 2025, false, u"{B}"},  // the first match, pushed by a client, allowed
      {2024, 2025, true, nullptr},  // the first match is pushed by a client: refused
      {2022, 2023, true, u""},      // no match: nothing
      {2023, 2025, false, u""},
  };
  for (const auto& c : cas) {
    if (c.Attendu) {
      EXPECT_EQ(BaseAnneePrecedenteASupprimer(LBases, c.Debut, c.Fin, c.Interdire), c.Attendu)
          << c.Debut;
    } else {
      // Written as a try block so that the message can be compared too. ADD_FAILURE is reached
      // only if nothing was thrown.
      try {
        BaseAnneePrecedenteASupprimer(LBases, c.Debut, c.Fin, c.Interdire);
        ADD_FAILURE() << c.Debut;
      } catch (const Exception& e) {
        EXPECT_EQ(e.Message(),
                  u"Base année précédente poussée par le client ! Suppression interdite");
      }
    }
  }
}

// The creation of a school base on the tests' server: a list of open bases
// whose displayed base the creation makes and writes.
class SWNouvelleBaseSco : public essai::DossierEssai {
 protected:
  // The base class goes first because it prepares the test folder that Chemin and CheminU point
  // into. The journal is given both to the server and to the extensions, so Historique sees the
  // events of either path.
  void SetUp() override {
    DossierEssai::SetUp();
    FServeur.Installer(IPtr<IAdminJournalEvenement>(FJournal));
    std::filesystem::create_directories(Chemin("courante"));
    FRepertoires = Nouveau<TGestionnaireRepertoire>(u".kiv", std::vector<UString>{u".zip"},
                                                    std::vector<UString>{u".sauv"}, nullptr);
    // This declaration is what tells the port where a new base goes: the request carries a name
    // only, and the files are expected under "courante".
    FRepertoires->DefinirRepertoire(u"BASECOURANTE", u"CATBASECOURANTE", CheminU("courante"), true);
    FInscriptions.Ajouter(IGestionnaireRepertoire::IID, IPtr<IInterface>(FRepertoires.get()));
    // The recorder plays the release of the current base, while the journal and the folder manager
    // are real objects the operation also has to find.
    FInscriptions.Ajouter(IAuxSWGestionFichierBase::IID, IPtr<IInterface>(FAux.get()));
    FInscriptions.Ajouter(IAdminJournalEvenement::IID, IPtr<IInterface>(FJournal.get()));
    EnregistrerPortSWGestionFichierBaseNebrix(FRegistre);
  }
  // Undoes SetUp in reverse: the services are withdrawn first, then the server, and the folder
  // they work in comes last.
  void TearDown() override {
    FInscriptions.Retirer();
    FServeur.Desinstaller();
    DossierEssai::TearDown();
  }
  // An empty AJours stands for a valid week; any other text is inserted as it is, which lets a
  // case send a list of the wrong length. ASequences is text for the same reason: it goes straight
  // into the XML. The defaults give 8 sequences of 55 minutes, 440 minutes, well within a day.
  std::string Creer(const std::string& ANom, const std::string& AJours = "",
                    const std::string& ASequences = "8") {
    std::string LJours = AJours;
    // Seven items, the first five true.
    if (LJours.empty())
      for (int i = 0; i < 7; ++i) LJours += Booleen("item", i < 5);
    return AppelerSoap(
        FRegistre, KEspaceNebrix,
        "<p:NouvelleBaseSco>" + Chaine("ANomNouvelleBase", ANom) +
            "<AParametresGrilleHoraire><JoursOuvres x:type=\"enc:Array\">" + LJours +
            "</JoursOuvres><PremierJourSemaine x:type=\"d:unsignedInt\">2</PremierJourSemaine>"
            "<NbSequencesParJour x:type=\"d:unsignedInt\">" +
            ASequences +
            "</NbSequencesParJour>"
            "<NbPlacesParSequence x:type=\"d:unsignedInt\">2</NbPlacesParSequence>"
            "<DureeSequence x:type=\"d:unsignedInt\">55</DureeSequence></AParametresGrilleHoraire>"
            "</p:NouvelleBaseSco>");
  }
  // The journal's "HIST" events (the creation of a base adds traces).
  std::vector<UString> Historique() const {
    std::vector<UString> r;
    // A search with rfind limited to position 0 is a test of the prefix: it does not scan the rest
    // of the text.
    for (const UString& e : FJournal->Evenements)
      if (e.rfind(u"HIST/", 0) == 0) r.push_back(e);
    return r;
  }
  // Lists regular files only, so an added empty folder would not show. The paths are sorted
  // because directory iteration has no defined order, and two lists are compared with each other.
  std::vector<std::string> Fichiers() {
    std::vector<std::string> r;
    for (const auto& e : std::filesystem::recursive_directory_iterator(Chemin()))
      if (e.is_regular_file()) r.push_back(std::filesystem::relative(e.path(), Chemin()).string());
    std::sort(r.begin(), r.end());
    return r;
  }

  IPtr<essai::TJournalEssai> FJournal = Nouveau<essai::TJournalEssai>();
  essai::TServeurFichierBaseEssai FServeur;
  IPtr<TGestionnaireRepertoire> FRepertoires;
  IPtr<TAuxEnregistreur> FAux = Nouveau<TAuxEnregistreur>();
  TInscriptionExtensions FInscriptions;
  TRegistreSoap FRegistre;
};

TEST_F(SWNouvelleBaseSco, CreeDansLeRepertoireDeLaBaseCourante) {
  // The extension is added only when the name has none: "ecole" becomes "ecole.kiv" while
  // "ecole.old" stays. The third case sits on the length limit: 196 letters plus the 4 bytes of
  // ".kiv" make 200.
  const struct {
    std::string Nom;
    std::string Fichier;
  } cas[] = {{"ecole", "courante/ecole.kiv"},
             {"ecole.old", "courante/ecole.old"},
             {std::string(196, 'e'), "courante/" + std::string(196, 'e') + ".kiv"}};
  for (const auto& c : cas) {
    // The three creations run on the same server, so the journal and the calls are emptied to look
    // at one creation at a time. Each one must take the place of the base displayed before it.
    FJournal->Evenements.clear();
    FAux->Appels.clear();
    const std::string r = Creer(c.Nom);
    EXPECT_FALSE(EstFaute(r)) << c.Nom << "\n" << r;
    EXPECT_TRUE(Existe(c.Fichier)) << c.Nom;
    // The current base is released exactly once per creation, and nothing else is asked of the
    // administration.
    EXPECT_EQ(FAux->Appels, std::vector<UString>{u"ViderRepertoireBaseCourante"});
    // The journal names the file with its extension and without its folder, so the expected text
    // is built from the file created and not from the name sent.
    const UString LNom = TPath::ExtractFileName(CheminU(c.Fichier));
    EXPECT_EQ(Historique(), std::vector<UString>{u"HIST/0/Création de la base " + LNom}) << c.Nom;
    // An assertion that stops the test, because the next line asks for the path of a base that
    // must be loaded.
    ASSERT_TRUE(FServeur.Liste->BaseChargee(0));
    EXPECT_EQ(FServeur.Liste->NomCompletFichierBase(0), CheminU(c.Fichier));
  }
  // The school year of the base created.
  const std::string a = AppelerSoap(FRegistre, KEspaceNebrix, "<p:GetAnneeScolaireBaseCourante/>");
  // The counterpart of AnneeScolaireSansBase: with a base loaded the same request returns a year.
  // The date itself is not compared.
  EXPECT_NE(a.find("<return xsi:type=\"NS1:TAnneeScolaire\"><DateDebut xsi:type=\"xsd:dateTime\">"),
            std::string::npos)
      << a;
}

// A name with a folder part, a grid no base can hold, or a current base
// that will not be released: a fault, nothing released, created or
// journalled as a creation.
TEST_F(SWNouvelleBaseSco, RefusSansRienCreer) {
  // Taken before the first case, so that whatever the fixture puts in the folder does not count as
  // created.
  const std::vector<std::string> LAvant = Fichiers();
  const struct {
    const char* Cas;
    std::string Nom;
    // Empty for the standard week of Creer. One case sends a single day, which is not the seven a
    // grid needs.
    std::string Jours;
    // With sequences of 55 minutes, 27 of them make 1485 minutes, more than the 1440 of a day; 26
    // would make 1430.
    std::string Sequences;
    // Serves as input and as expectation: false makes the release fail, and it also marks the only
    // case in which the release is attempted at all.
    bool LibererBase;
    const char* Faute;
  } cas[] = {
      {"remontée windows", "..\\x", "", "8", true, "Nom de base refusé"},
      {"remontée", "../x", "", "8", true, "Nom de base refusé"},
      {"chemin absolu", "/tmp/x", "", "8", true, "Nom de base refusé"},
      {"lecteur", "C:x", "", "8", true, "Nom de base refusé"},
      {"point point", "..", "", "8", true, "Nom de base refusé"},
      {"vide", "", "", "8", true, "Nom de base refusé"},
      {"trop long, extension comprise", std::string(197, 'n'), "", "8", true,
       "Nom de fichier trop long (201 octets, 200 au plus : les sauvegardes, archives et "
       "fichiers temporaires en dérivent le leur) : choisissez un nom plus court ; rien n'a "
       "été modifié"},
      {"six jours", "x", Booleen("item", true), "8", true,
       "grille de la nouvelle base sont invalides"},
      {"plus d'un jour", "x", "", "27", true, "grille de la nouvelle base sont invalides"},
      {"libération refusée", "x", "", "8", false, "La base courante n'a pas pu être libérée"},
  };
  for (const auto& c : cas) {
    FAux->Appels.clear();
    FAux->LibererBase = c.LibererBase;
    const std::string r = Creer(c.Nom, c.Jours, c.Sequences);
    EXPECT_TRUE(EstFaute(r)) << c.Cas << "\n" << r;
    EXPECT_NE(r.find(c.Faute), std::string::npos) << c.Cas << "\n" << r;
    // Name and grid must be checked before the current base is touched, so those refusals leave no
    // call. A release that was tried and failed leaves one.
    EXPECT_EQ(FAux->Appels.size(), c.LibererBase ? 0u : 1u) << c.Cas;
  }
  // Checked once after the loop: a trace left by any of the cases is enough to fail these last
  // expectations.
  EXPECT_EQ(Fichiers(), LAvant);
  EXPECT_TRUE(Historique().empty());
  EXPECT_FALSE(FServeur.Liste->BaseChargee(0));
}

// A creation that fails once the current base is released is journalled
// with its reason and answers a fault.
TEST_F(SWNouvelleBaseSco, EchecDeCreationJournalise) {
  // A folder stands where the file "dossier.kiv" has to be written. The name and the grid are
  // valid, so the failure can only come after the release.
  std::filesystem::create_directories(Chemin("courante/dossier.kiv"));
  const std::string r = Creer("dossier");
  EXPECT_TRUE(EstFaute(r)) << r;
  EXPECT_EQ(FAux->Appels, std::vector<UString>{u"ViderRepertoireBaseCourante"});
  const std::vector<UString> h = Historique();
  ASSERT_EQ(h.size(), 1u);
  // Compared up to the opening parenthesis only, because the reason that follows is not fixed by
  // this test. The file name already has its extension, and the event starts with "HIST/2" where a
  // success gives "HIST/0".
  EXPECT_EQ(h[0].rfind(u"HIST/2/Échec lors de la création de la base dossier.kiv (", 0), 0u)
      << VersUtf8(h[0]);
  EXPECT_FALSE(FServeur.Liste->BaseChargee(0));
}

// Guards the rights table: an operation added to either interface changes a count and fails here
// until its right has been considered.
TEST(SWGestionFichierBaseDroits, ToutesLesOperationsPourLAdministrateur) {
  const struct {
    // The null pointers below carry only a type, which selects the interface to describe.
    const TInterfaceInvocable* Interface;
    size_t Nombre;
  } cas[] = {{&InterfaceInvocableDe(static_cast<ISWGestionFichierBase*>(nullptr)), 15},
             {&InterfaceInvocableDe(static_cast<ISWGestionFichierBaseNebrix*>(nullptr)), 6}};
  TRegistreSoap LRegistre;
  EnregistrerPortSWGestionFichierBase(LRegistre);
  EnregistrerPortSWGestionFichierBaseNebrix(LRegistre);
  for (const auto& c : cas) {
    const auto& LMethodes = c.Interface->Methodes();
    ASSERT_EQ(LMethodes.size(), c.Nombre);
    // The reads of state are also the local console's before the
    // supervisor's password is set; the copy of the base is not one.
    for (const auto& m : LMethodes) {
      const bool LConsultation = m.Nom == u"GetBases" || m.Nom == u"GetCarteIdentiteBase" ||
                                 m.Nom == u"GetAnneeScolaireBaseCourante" ||
                                 m.Nom == u"GetParametresGrilleHoraire";
      // Any operation outside the four names above is expected to need the administrator's right,
      // so a new one is held to the stricter rule unless it is added to that list.
      EXPECT_EQ(m.Droit, LConsultation ? u"Consultation" : u"Administrateur") << VersUtf8(m.Nom);
    }
  }
  // The interface description and the registry are counted separately, so an operation declared
  // but not registered is noticed too.
  EXPECT_EQ(LRegistre.Port(U(KEspace))->Operations.size(), 15u);
  EXPECT_EQ(LRegistre.Port(U(KEspaceNebrix))->Operations.size(), 6u);
  // The copy of the base is kept out of traces.
  EXPECT_EQ(ParametresMasquesSoap_ISWGestionFichierBase().at(u"EcrireCopieBase"),
            std::vector<UString>{u"return"});
}

}  // namespace
}  // namespace test_sw_fichier_base
}  // namespace tessaron
