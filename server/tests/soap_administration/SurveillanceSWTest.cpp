// The verification report of the monitoring port: options 12, the faults'
// text, nothing without a verifier; and the whole port over a verifier
// that fails.
#include <gtest/gtest.h>

#include "database/VerificateurBase.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/systeme/XMLUtils.h"
#include "server/ImplInfosSurveillanceServeurDonnees.h"
#include "server/SurveillanceSW.h"
#include "web/AdministrationSoap.h"
#include "web/MoteurSoap.h"

namespace tessaron {
namespace test_surveillance_sw {

class TVerifiableSW : public TCustomVerifiable {
 public:
  TS_CLASSE(TVerifiableSW, TCustomVerifiable)
  TVerifiableSW() : TCustomVerifiable(0) {}
  void Verifier(const IPtr<IOptionsVerification>& AOptions, IPtr<IErreur>& AReponse) override {
    // A call without options is recorded as 0, so it would show up in the comparison with 12.
    // Recording comes before the throw, so failing calls are kept too.
    Options.push_back(AOptions ? AOptions->GetOptions() : 0);
    if (!Echec.empty()) throw Exception(Echec);
    // Left null, Reponse means that no fault was found.
    AReponse = Reponse;
  }
  IPtr<IErreur> Reponse;
  UString Echec;
  std::vector<uint8_t> Options;
};

TEST(SurveillanceSW, RapportDuVerificateurAvecLesOptions12) {
  // No value means there was nothing to verify; an empty string, as in the next check, means a
  // verification that found no fault.
  EXPECT_EQ(RapportVerificationSW(nullptr), std::nullopt);
  auto v = Nouveau<TVerifiableSW>();
  EXPECT_EQ(RapportVerificationSW(IPtr<IVerifiable>(v)), std::optional<UString>(u""));
  IPtr<IErreur> e = Nouveau<TErreur>(u"Base incohérente");
  e->AjouterResultat(Nouveau<TErreur>(u"classe 6A"));
  v->Reponse = e;
  // The main message comes first, then a blank line, a heading and the nested result, with CRLF
  // line ends.
  EXPECT_EQ(RapportVerificationSW(IPtr<IVerifiable>(v)),
            std::optional<UString>(u"Base incohérente\r\n\r\nDétail :\r\nclasse 6A"));
  // Two entries for three calls: the one with a null verifier had nothing to run.
  EXPECT_EQ(v->Options, (std::vector<uint8_t>{12, 12}));
}

TEST(SurveillanceSW, LePortRepondLeRapportOuLEchec) {
  auto v = Nouveau<TVerifiableSW>();
  TRegistreSoap r;
  TEnregistrementSoapAdmin e(r);
  // The sources capture the pointer to v, not its state, so setting Echec after registration
  // changes the next answer.
  EnregistrerPortsSWAdministration(e, [v] {
    TSourcesSurveillanceSW s;
    s.VerifierBase = [v] { return RapportVerificationSW(IPtr<IVerifiable>(v)); };
    return s;
  });
  const auto Rapport = [&] {
    return r.Port(u"urn:MvSvcAdminServeurSco-PortSurveillanceServeur")
        ->Operations
        .at(u"GetRapportVerificateurBase")(TAppelSoap{u"GetRapportVerificateurBase", {}})
        .LireChaine();
  };
  // The port replaces the empty report with this text. With no base in service it answers an empty
  // string instead, so a caller can tell the two apart.
  EXPECT_EQ(Rapport(), u"AUCUNE ERREUR !!!!");
  v->Echec = u"table 4 illisible";
  // The verifier's exception becomes an ordinary answer: the caller receives a string, not a SOAP
  // failure.
  EXPECT_EQ(Rapport(), u"EXCEPTION = table 4 illisible");
}

// Without a server nor a base list, no base is in service: an empty report.
// The five ports and the export's record reach the WSDL.
TEST(SurveillanceSW, SansBaseEnServiceRapportVideEtCinqPorts) {
  TRegistreSoap r;
  TEnregistrementSoapAdmin e(r);
  EnregistrerPortsSWAdministrationServeur(e);
  const std::string w = e.Wsdl();
  for (const char* n : {"ParametresSecurite", "HistoriqueAdministration", "GestionStatistiques",
                        "SurveillanceServeur", "GestionUtilisateurs", "TParametresExportLog",
                        "RemplacerFichierProfils"})
    EXPECT_NE(w.find(n), std::string::npos) << n;
  EXPECT_EQ(r.Port(u"urn:MvSvcAdminServeurSco-PortSurveillanceServeur")
                ->Operations
                .at(u"GetRapportVerificateurBase")(TAppelSoap{u"GetRapportVerificateurBase", {}})
                .LireChaine(),
            u"");
  EXPECT_NE(r.Port(u"urn:MvSvcAdminServeurSco-PortGestionUtilisateurs"), nullptr);
}

class TRapportSW : public TObjetInterfacable, public virtual IInfosSurveillanceServeur {
 public:
  TS_CLASSE(TRapportSW, TObjetInterfacable)
  TS_INTERFACES(IInfosSurveillanceServeur)
  TRapportSW() : TObjetInterfacable(true) {}
  void AjouterInformations(const TNoeudXML& ANoeud) override {
    // The node arrives const, so children are added through a copy. The copy designates the same
    // node of the document, which is why they appear in the answer.
    TNoeudXML n = ANoeud;
    n.CreerFils(ELEMENT_NODE, u"Version").CreerFils(TEXT_NODE, u"7.2");
  }
  void AjouterStatistiques(const TNoeudXML& ANoeud) override {
    TNoeudXML n = ANoeud;
    // Added before the throw, to show that what was written before a failure stays in the
    // document.
    n.CreerFils(ELEMENT_NODE, u"Date");
    throw Exception(u"horloge perdue");
  }
};

// The report registered fills the documents; its failure is written after
// what it had added.
TEST(SurveillanceSW, LeRapportInscritRemplitLesDocuments) {
  TRegistreSoap r;
  TEnregistrementSoapAdmin e(r);
  EnregistrerPortsSWAdministrationServeur(e);
  // Parses the answer and returns its root element alone, so anything outside the root plays no
  // part in the comparison.
  const auto Racine = [&](const char16_t* AOperation) {
    TDocumentXML d;
    d.ChargerTexte(r.Port(u"urn:MvSvcAdminServeurSco-PortSurveillanceServeur")
                       ->Operations.at(AOperation)(TAppelSoap{AOperation, {}})
                       .LireChaine());
    return d.DocumentElement().Xml();
  };
  EXPECT_EQ(Racine(u"GetInformations"), u"<ROOT/>");
  // Registered after the ports, yet the next call uses it: the service is looked up at each call.
  TInscriptionExtensions i(IInfosSurveillanceServeur::IID, Nouveau<TRapportSW>());
  EXPECT_EQ(Racine(u"GetInformations"), u"<ROOT><Version>7.2</Version></ROOT>");
  EXPECT_EQ(Racine(u"GetStatistiques"),
            u"<statistiques><Date/><EXCEPTION>horloge perdue</EXCEPTION></statistiques>");
}

}  // namespace test_surveillance_sw
}  // namespace tessaron
