// A generated SOAP port type taking and answering a described record (with an
// enumeration and an array inside), an enumeration and arrays: values decoded
// into the C++ types, answers encoded inline, and every malformed value
// refused as a fault before any implementation is made.
#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "web/MoteurSoap.h"
#include "web/TraitementRequeteSoap.h"
#include "web/ValeursSoapDecrites.h"
#include "web/tests/PortSoapTypesEssai.h"

namespace tessaron {
namespace test_port_soap_types {
namespace {

// Its methods answer with values computed from what they were given, so a wrong answer shows
// whether decoding or encoding went astray. The fixture builds one per factory call.
class TPortTypesEssai : public TObjetInterfacable, public virtual IPortSoapTypesEssai {
 public:
  TS_CLASSE(TPortTypesEssai, TObjetInterfacable)
  TS_INTERFACES(IPortSoapTypesEssai)
  TPortTypesEssai() : TObjetInterfacable(true) {}
  // Changes three fields in ways the answer can show and copies Couleur as it is: Nom "ab" becomes
  // "abab", Nombre 3 becomes 6, Mesures 0.25 and -1.5 become 0.5 and -3.
  TypeCoupleEssai Doubler(const TypeCoupleEssai& Couple) override {
    TypeCoupleEssai r = Couple;
    r.Nom += Couple.Nom;
    r.Nombre *= 2;
    // The reference is needed: a loop by value would double copies and leave r.Mesures unchanged.
    for (double& m : r.Mesures) m *= 2;
    return r;
  }
  // Past the last value, an ordinal the enumeration does not name.
  TypeCouleurEssai Suivante(const TypeCouleurEssai& Couleur) override {
    // ceRouge gives ceVert. ceBleu, whose ordinal is 2, gives 3: the cast lets it through, so the
    // refusal has to come from the encoding of the answer.
    return static_cast<TypeCouleurEssai>(Couleur + 1);
  }
  // Puts three results in a fixed order: the sum of Nombres, the number of Couples, then the sum
  // of their Nombre fields. The span and the vector exercise two kinds of array parameter in one
  // call.
  std::vector<int32_t> Sommes(std::span<const int32_t> Nombres,
                              const std::vector<TypeCoupleEssai>& Couples) override {
    int32_t LTotal = 0;
    for (const TypeCoupleEssai& c : Couples) LTotal += c.Nombre;
    return {std::accumulate(Nombres.begin(), Nombres.end(), 0),
            static_cast<int32_t>(Couples.size()), LTotal};
  }
};

class PortSoapTypes : public ::testing::Test {
 protected:
  void SetUp() override {
    // The factory counts its calls in FCrees, so a count still at 0 proves that no implementation
    // was asked for.
    EnregistrerPortSoap_IPortSoapTypesEssai(FRegistre, [this] {
      ++FCrees;
      auto i = Nouveau<TPortTypesEssai>();
      return IPtr<IPortSoapTypesEssai>(i.get());
    });
  }
  // Runs one SOAP 1.1 call and returns the raw answer, faults included. The bodies rely on the
  // prefixes declared here (x, d, enc, p). The answers use others (xsi, xsd, SOAP-ENC, NS1), so
  // decoding must follow the namespaces and not the prefix text.
  std::string Appeler(const std::string& ACorps) {
    const std::string e =
        "<e:Envelope xmlns:e=\"http://schemas.xmlsoap.org/soap/envelope/\" "
        "xmlns:x=\"http://www.w3.org/2001/XMLSchema-instance\" "
        "xmlns:d=\"http://www.w3.org/2001/XMLSchema\" "
        "xmlns:enc=\"http://schemas.xmlsoap.org/soap/encoding/\" "
        "xmlns:p=\"urn:MvSvcEssai-PortTypes\">"
        "<e:Body>" +
        ACorps + "</e:Body></e:Envelope>";
    TMoteurSoap m(FRegistre);
    std::string s;
    m.DispatchSOAP(u"/soap", "", e, s, TTraitementRequeteSoap::KOptionsSoap11);
    return s;
  }
  // ANombre and AMesures are whole elements, so passing "" for one drops that field from the
  // record, while ACouleur is just the text inside its element. ANom is the parameter's name or
  // "item" when the record sits in an array.
  static std::string Couple(const std::string& ANom, const std::string& ANombre,
                            const std::string& ACouleur, const std::string& AMesures) {
    return "<" + ANom + " x:type=\"p:TypeCoupleEssai\"><Nom>ab</Nom>" + ANombre + "<Couleur>" +
           ACouleur + "</Couleur>" + AMesures + "</" + ANom + ">";
  }
  TRegistreSoap FRegistre;
  int FCrees = 0;
};

const std::string KNombre = "<Nombre x:type=\"d:int\">3</Nombre>";
// Both values, and their doubles, are exact in binary, so the text of the answer can be compared
// without rounding.
const std::string KMesures =
    "<Mesures x:type=\"enc:Array\" enc:arrayType=\"d:double[2]\"><item "
    "x:type=\"d:double\">0.25</item>"
    "<item x:type=\"d:double\">-1.5</item></Mesures>";

TEST_F(PortSoapTypes, RecordAvecEnumerationEtTableau) {
  const std::string r =
      Appeler("<p:Doubler>" + Couple("Couple", KNombre, "ceVert", KMesures) + "</p:Doubler>");
  // One unbroken string is searched for, which fixes the order of the fields and the type written
  // on each, not just their values.
  EXPECT_NE(r.find("<NS1:DoublerResponse><return xsi:type=\"NS1:TypeCoupleEssai\">"
                   "<Nom xsi:type=\"xsd:string\">abab</Nom><Nombre xsi:type=\"xsd:int\">6</Nombre>"
                   "<Couleur xsi:type=\"NS1:TypeCouleurEssai\">ceVert</Couleur>"
                   "<Mesures xsi:type=\"SOAP-ENC:Array\" SOAP-ENC:arrayType=\"xsd:double[2]\">"
                   "<item xsi:type=\"xsd:double\">0.5</item><item "
                   "xsi:type=\"xsd:double\">-3</item></Mesures>"
                   "</return></NS1:DoublerResponse>"),
            std::string::npos)
      << r;
}

TEST_F(PortSoapTypes, EnumerationParSonNom) {
  const std::string r =
      Appeler("<p:Suivante><Couleur x:type=\"p:TypeCouleurEssai\">ceRouge</Couleur></p:Suivante>");
  EXPECT_NE(r.find("<return xsi:type=\"NS1:TypeCouleurEssai\">ceVert</return>"), std::string::npos)
      << r;
  // A result the enumeration does not name is a fault, not a number on the wire.
  const std::string f = Appeler("<p:Suivante><Couleur>ceBleu</Couleur></p:Suivante>");
  // The fault gives the type and the ordinal, because 3 has no name to show.
  EXPECT_NE(f.find("<faultstring>Valeur d'énumération inconnue : TypeCouleurEssai 3</faultstring>"),
            std::string::npos)
      << f;
}

TEST_F(PortSoapTypes, TableauxOuvertsDynamiquesEtVides) {
  const std::string r = Appeler(
      "<p:Sommes><Nombres x:type=\"enc:Array\" enc:arrayType=\"d:int[3]\"><item "
      "x:type=\"d:int\">1</item>"
      "<item x:type=\"d:int\">2</item><item x:type=\"d:int\">-10</item></Nombres>"
      "<Couples x:type=\"enc:Array\" enc:arrayType=\"p:TypeCoupleEssai[2]\">" +
      Couple("item", KNombre, "ceRouge", KMesures) +
      Couple("item", "<Nombre x:type=\"d:int\">4</Nombre>", "ceBleu", "<Mesures x:nil=\"true\"/>") +
      "</Couples></p:Sommes>");
  // Worked from the request: 1 + 2 - 10 = -7, then 2 records, then 3 + 4 = 7. The second record's
  // nil Mesures does not prevent it from being counted.
  EXPECT_NE(r.find("<return xsi:type=\"SOAP-ENC:Array\" SOAP-ENC:arrayType=\"xsd:int[3]\">"
                   "<item xsi:type=\"xsd:int\">-7</item><item xsi:type=\"xsd:int\">2</item>"
                   "<item xsi:type=\"xsd:int\">7</item></return>"),
            std::string::npos)
      << r;
  // Nil and an empty array are both the empty array.
  const std::string v = Appeler(
      "<p:Sommes><Nombres x:nil=\"true\"/><Couples x:type=\"enc:Array\" "
      "enc:arrayType=\"p:TypeCoupleEssai[0]\"/>"
      "</p:Sommes>");
  // The result keeps its three items when both inputs are empty: an empty sum, a count of 0 and an
  // empty total.
  EXPECT_NE(v.find("<item xsi:type=\"xsd:int\">0</item><item xsi:type=\"xsd:int\">0</item>"
                   "<item xsi:type=\"xsd:int\">0</item>"),
            std::string::npos)
      << v;
}

TEST_F(PortSoapTypes, ValeursMalFormeesRefuseesAvantLImplementation) {
  const std::string KInt = "<item x:type=\"d:int\">1</item>";
  // Cas labels the row when a check fails and Faute is a text the answer must contain. The row
  // with a bad item inside a record's array expects nothing more precise than a fault.
  const struct {
    const char* Cas;
    std::string Corps;
    const char* Faute;
  } cas[] = {
      {"champ absent", "<p:Doubler>" + Couple("Couple", "", "ceVert", KMesures) + "</p:Doubler>",
       "Paramètre ou champ absent : Nombre"},
      {"valeur d'énumération inconnue",
       "<p:Doubler>" + Couple("Couple", KNombre, "ceJaune", KMesures) + "</p:Doubler>",
       "Valeur d'énumération inconnue : ceJaune"},
      {"énumération en record", "<p:Suivante><Couleur><a>1</a></Couleur></p:Suivante>",
       "Énumération attendue"},
      {"tableau en texte",
       "<p:Doubler>" + Couple("Couple", KNombre, "ceVert", "<Mesures>1</Mesures>") + "</p:Doubler>",
       "Tableau attendu"},
      {"record en texte", "<p:Doubler><Couple>ab</Couple></p:Doubler>",
       "Record attendu : TypeCoupleEssai"},
      {"record nil", "<p:Doubler><Couple x:nil=\"true\"/></p:Doubler>",
       "Record attendu : TypeCoupleEssai"},
      {"élément d'un autre type",
       "<p:Sommes><Nombres x:type=\"enc:Array\">" + KInt +
           "<item x:type=\"d:string\">x</item></Nombres>"
           "<Couples x:nil=\"true\"/></p:Sommes>",
       "Type incorrect"},
      {"record d'un tableau invalide",
       "<p:Sommes><Nombres x:nil=\"true\"/><Couples x:type=\"enc:Array\">" +
           Couple("item", KNombre, "ceVert",
                  "<Mesures x:type=\"enc:Array\"><item>z</item></Mesures>") +
           "</Couples></p:Sommes>",
       "<faultcode>"},
      {"paramètre absent", "<p:Sommes><Nombres x:nil=\"true\"/></p:Sommes>",
       "Paramètre ou champ absent : Couples"},
  };
  for (const auto& c : cas) {
    const std::string r = Appeler(c.Corps);
    EXPECT_NE(r.find(c.Faute), std::string::npos) << c.Cas << "\n" << r;
    EXPECT_NE(r.find("<faultcode>"), std::string::npos) << c.Cas << "\n" << r;
  }
  // Checked after the loop, so it holds for all nine rows: decoding, even of the last parameter,
  // finishes before the factory is called.
  EXPECT_EQ(FCrees, 0);
}

// Record fields and array items written from the C++ values, with their
// names and types, without an engine.
TEST(ValeursSoapDecrites, EcritureDesTypesDecrits) {
  TypeCoupleEssai c;
  c.Nom = u"n";
  c.Couleur = ceBleu;
  const TValeurSoap v = EcrireValeurSoap(std::vector<TypeCoupleEssai>{c});
  ASSERT_EQ(v.Genre, TValeurSoap::vsTableau);
  EXPECT_EQ(v.Type, u"TypeCoupleEssai");
  // Must stop the test on failure, since the next line takes the first element.
  ASSERT_EQ(v.Elements.size(), 1u);
  const TValeurSoap& e = v.Elements[0];
  // The names follow the same order as the fields of the encoded answer to Doubler.
  EXPECT_EQ(e.Noms, (std::vector<UString>{u"Nom", u"Nombre", u"Couleur", u"Mesures"}));
  EXPECT_EQ(e.Champ(u"Couleur").Texte, u"ceBleu");
  // Mesures is empty here, so the element type has to come from the C++ type and not from an item.
  EXPECT_EQ(e.Champ(u"Mesures").Type, u"double");
  // Reads the value back, showing that the written name "ceBleu" leads to the same enumerator.
  EXPECT_EQ(LireValeurSoap<std::vector<TypeCoupleEssai>>(v)[0].Couleur, ceBleu);
}

}  // namespace
}  // namespace test_port_soap_types
}  // namespace tessaron
