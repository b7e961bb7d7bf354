// Arrays of 32-bit unsigned numbers: self-sorting without duplicates, writes
// refused while sorted, searches, moves that would lose an element, number
// parameters, the stored form and the XML form read back with their
// settings, hostile capacities, counts and XML, the trace form and the element
// type's links.
#include <gtest/gtest.h>

#include <memory>
#include <pugixml.hpp>
#include <sstream>

#include "foundation/noyau/Exceptions.h"
#include "foundation/serialisation/ArrayOfNumero.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/MethodesValeurs.h"
#include "foundation/serialisation/SerialisationXml.h"

namespace tessaron {
namespace {

using Octets = std::vector<uint8_t>;
using N = std::vector<uint32_t>;

// Exercises arrays of 32-bit unsigned numbers in memory, then in their binary, XML and trace
// forms. Cardinaux builds an array from a list and Nombres reads one back through its enumerator,
// so that contents compare with plain vectors. TArrayOfCardinal serves as the unsorted array with
// duplicates, TArrayOfNumero as the one that stays sorted without them. The binary tests share a
// fixture that ties a formatter to a memory stream, while the XML tests go through a pugixml
// document. Failed reads are expected to leave an empty array, never a partly filled one.
N Nombres(const TArrayOfCardinal_& t) {
  N r;
  auto it = t.GetEnumerator();
  while (it.MoveNext()) r.push_back(it.Current());
  return r;
}

// The constructor takes the starting capacity and the growth step. The array neither sorts itself
// nor drops duplicates, so the values keep the order of the list.
IPtr<TArrayOfCardinal> Cardinaux(std::initializer_list<uint32_t> AValeurs) {
  auto t = Nouveau<TArrayOfCardinal>(0, 100);
  for (uint32_t v : AValeurs) t->Ajouter(v);
  return t;
}

TEST(ArrayOfCardinal, CasDeBase) {
  // Duplicates refused and always sorted: the second 5 answers its place.
  auto n = Nouveau<TArrayOfNumero>();
  EXPECT_FALSE(n->DoublonsAutorises());
  EXPECT_TRUE(n->ToujoursTrie());
  EXPECT_EQ(n->IncrementTaille(), 100);
  EXPECT_EQ(n->Ajouter(5), 0);
  // 3 goes in before 5 and moves it to index 1, the place that the repeated 5 answers next.
  EXPECT_EQ(n->Ajouter(3), 0);
  EXPECT_EQ(n->Ajouter(5), 1);
  EXPECT_EQ(n->VersTableau(), (N{3, 5}));
  // The capacity is a whole growth step of 100 although two elements are held.
  EXPECT_EQ(n->GetTaille(), 100);

  // Positional writes are refused while always sorted; outside reads give 0.
  n->SetElement(0, 9);
  n->InsererA(9, 0);
  EXPECT_EQ(Nombres(*n), (N{3, 5}));
  EXPECT_EQ(n->GetElement(-1), 0u);
  EXPECT_EQ(n->GetElement(2), 0u);
  // An index past the last element counts as null; index 0 holds 3 and does not.
  EXPECT_TRUE(n->EstElementNul(2));
  EXPECT_FALSE(n->EstElementNul(0));

  // A move in an always-sorted array is refused before anything is removed.
  EXPECT_THROW(n->Deplacer(0, 1), EInvalidOperation);
  EXPECT_EQ(Nombres(*n), (N{3, 5}));

  // Numbers above 2^31 sort as unsigned.
  EXPECT_EQ(n->Ajouter(0x80000000u), 2);
  EXPECT_EQ(n->Ajouter(7), 2);
  EXPECT_TRUE(n->Contient(0x80000000u));
  EXPECT_FALSE(n->Contient(4));
}

TEST(ArrayOfCardinal, Recherches) {
  // Unsorted: linear scans.
  auto t = Cardinaux({4, 2, 9, 2});
  EXPECT_FALSE(t->Trie());
  struct Cas {
    uint32_t Valeur;
    bool VersLaFin;
    int32_t Debut;
    bool Trouve;
    int32_t Position;
  };
  // A miss answers the bound in the direction of the search: 4, the count, going forward, and -1
  // going backward. A start outside the array finds nothing although 2 is present, and answers 4
  // for a start of 4 and -1 for a start of -1.
  const Cas LLineaire[] = {
      {2, true, 0, true, 1},  {2, true, 2, true, 3},    {2, false, 2, true, 1},
      {7, true, 0, false, 4}, {7, false, 0, false, -1}, {7, false, 3, false, -1},
      {2, true, 4, false, 4}, {2, true, -1, false, -1},
  };
  for (const auto& c : LLineaire) {
    // 99 is not an expected position, so a search that leaves p unwritten fails the test.
    int32_t p = 99;
    EXPECT_EQ(t->TrouverSelonTri(c.Valeur, p, c.VersLaFin, c.Debut), c.Trouve) << c.Valeur;
    EXPECT_EQ(p, c.Position) << c.Valeur << " " << c.VersLaFin << " " << c.Debut;
  }
  // Sorted: bisection.
  t->Trier(0, nullptr);
  EXPECT_EQ(Nombres(*t), (N{2, 2, 4, 9}));
  // Among equal values the forward search answers the first and the backward one the last. For the
  // absent 3, forward gives 2, the place of the first greater number, and backward gives 1, that
  // of the last smaller one.
  const Cas LBisection[] = {
      {2, true, 0, true, 0},   {2, false, 3, true, 1},  {3, true, 0, false, 2},
      {3, false, 3, false, 1}, {10, true, 0, false, 4}, {1, false, 3, false, -1},
  };
  for (const auto& c : LBisection) {
    int32_t p = 99;
    EXPECT_EQ(t->TrouverSelonTri(c.Valeur, p, c.VersLaFin, c.Debut), c.Trouve) << c.Valeur;
    EXPECT_EQ(p, c.Position) << c.Valeur << " " << c.VersLaFin;
  }
  // Descending.
  t->Trier(1, nullptr);
  EXPECT_EQ(Nombres(*t), (N{9, 4, 2, 2}));
  int32_t p = 0;
  EXPECT_TRUE(t->TrouverSelonTri(4, p, true, 0));
  EXPECT_EQ(p, 1);
}

TEST(ArrayOfCardinal, EditionsEtTableaux) {
  auto t = Cardinaux({1, 2, 1, 3, 1});
  // Of the three 1s the two nearest the front go, as the 1 left at the end shows.
  EXPECT_EQ(t->Enlever(1, 2), 2);
  EXPECT_EQ(Nombres(*t), (N{2, 3, 1}));
  // The first call takes the last 1 and answers true; the second finds none and answers false.
  EXPECT_TRUE(t->EnleverTout(1));
  EXPECT_FALSE(t->EnleverTout(1));
  t->InsererA(8, 2);
  // Index 4 is past the end of {2, 3, 8}, so nothing is inserted. The next three steps then give
  // {6, 3, 8}, {3, 6, 8} and {8, 3, 6}.
  t->InsererA(8, 4);
  t->SetElement(0, 6);
  t->Echanger(0, 1);
  t->Deplacer(2, 0);
  EXPECT_EQ(Nombres(*t), (N{8, 3, 6}));
  EXPECT_THROW(t->Deplacer(0, 3), EListError);
  // Index 3 is past the end and is ignored, unlike the move above, which raises. The next call
  // removes the 3 at index 1.
  t->Supprimer(3);
  t->Supprimer(1);
  EXPECT_EQ(Nombres(*t), (N{8, 6}));

  // Adding an array to itself, then removing another's numbers.
  t->AjouterTableau(t.get());
  EXPECT_EQ(Nombres(*t), (N{8, 6, 8, 6}));
  t->EnleverTableau(Cardinaux({6}).get());
  EXPECT_EQ(Nombres(*t), (N{8, 8}));

  // A clone keeps the class and the settings; copies are independent.
  auto n = Nouveau<TArrayOfNumero>();
  for (uint32_t v : {4u, 1u}) n->Ajouter(v);
  // The clone comes back as a raw pointer that no IPtr holds, so the test itself ends it with
  // Detruire.
  TCustomArray* c = n->Cloner();
  auto* LClone = dynamic_cast<TArrayOfNumero*>(c);
  ASSERT_TRUE(LClone);
  EXPECT_EQ(LClone->VersTableau(), (N{1, 4}));
  EXPECT_FALSE(LClone->DoublonsAutorises());
  LClone->Ajouter(2);
  EXPECT_EQ(n->VersTableau(), (N{1, 4}));
  c->Detruire();

  // Another element type is refused before anything is emptied.
  auto s = Nouveau<TArrayOfNumero>();
  EXPECT_THROW(t->Assigner(nullptr), EInvalidCast);
  EXPECT_EQ(Nombres(*t), (N{8, 8}));
  // The settings are taken over along with the contents: t becomes always sorted, and empty as s
  // is.
  t->Assigner(s.get());
  EXPECT_TRUE(t->ToujoursTrie());
  EXPECT_EQ(t->GetNombreElements(), 0);
}

// A number parameter of the test's own.
class TParametreNombreEssai : public TObjetInterfacable, public virtual IParametreCardinal {
 public:
  TS_CLASSE(TParametreNombreEssai, TObjetInterfacable)
  TS_INTERFACES(ICustomParametre, IParametreCardinal)
  TParametreNombreEssai() : TObjetInterfacable(true) {}
  // The name, ownership and assignment methods do nothing; only the value is kept, in a public
  // field that the test sets and reads directly.
  UString GetNom() override { return {}; }
  void SetNom(const UString&) override {}
  bool GetLibererValeur() override { return false; }
  void SetLibererValeur(bool) override {}
  void Assigner(ICustomParametre*) override {}
  uint32_t GetValeur() override { return FValeur; }
  void SetValeur(const uint32_t& AValeur) override { FValeur = AValeur; }
  uint32_t FValeur = 0;
};

TEST(ArrayOfCardinal, ParametresNombres) {
  auto t = Cardinaux({10, 20});
  auto p = Nouveau<TParametreNombreEssai>();
  t->LireElementParametre(1, p.get());
  EXPECT_EQ(p->FValeur, 20u);
  // Reading outside the array writes 0 into the parameter; the 20 from the previous read must not
  // remain.
  t->LireElementParametre(7, p.get());
  EXPECT_EQ(p->FValeur, 0u);
  p->FValeur = 5;
  // The array goes from {10, 20} to {5, 20}, then {5, 20, 5}, then {5, 5, 20, 5}.
  t->EcrireElementParametre(0, p.get());
  EXPECT_EQ(t->AjouterParametre(p.get()), 2);
  t->InsererParametre(p.get(), 1);
  EXPECT_EQ(Nombres(*t), (N{5, 5, 20, 5}));
  int32_t LPos = 0;
  // Searching backward from index 2 passes over 20 and stops at index 1, before reaching the 5 at
  // index 0.
  EXPECT_TRUE(t->ChercherParametre(p.get(), 0, false, 2, LPos, nullptr));
  EXPECT_EQ(LPos, 1);
  // A limit of -1 removes every occurrence, and the answer is how many went.
  EXPECT_EQ(t->EnleverParametre(p.get(), -1), 3);
  EXPECT_THROW(t->AjouterParametre(nullptr), EInvalidCast);
}

// ---------------------------------------------------------------------------

class TParamNombresEssai : public TObjetSerialisable {
 public:
  TS_CLASSE(TParamNombresEssai, TObjetSerialisable)
  using TObjetSerialisable::TObjetSerialisable;
  // X has a binary form only. The lack of IFSSerialisableXml is what makes FormeEcrite see this
  // class refused as a comparison parameter.
  void Serialiser(IFormatter* f, TCustomFormatSerialisation*) override { f->EcrireInteger(X); }
  void Deserialiser(IFormatter* f, TCustomFormatSerialisation*) override { f->LireInteger(X); }
  int32_t X = 0;
};
TS_DECLARER_CLASSE_SERIALISABLE(TParamNombresEssai);

class ArrayOfCardinalSerialise : public ::testing::Test {
 protected:
  // The stored form's header up to the count, then the count.
  static Octets Entete(int32_t ATaille, int32_t ANombre) {
    Octets o = {0, 0, 0, 0, 100, 0, 0, 0, 0, 1, 0, 0, 0, 0, 3, 0, 0, 0, 'N', 'I', 'L', 0, 1};
    // Puts the capacity over the first four bytes, low byte first: 3 becomes 3, 0, 0, 0. The
    // unsigned cast keeps the bit pattern of negative values such as -5.
    for (int i = 0; i < 4; ++i) o[size_t(i)] = static_cast<uint8_t>(uint32_t(ATaille) >> (8 * i));
    for (int i = 0; i < 4; ++i) o.push_back(static_cast<uint8_t>(uint32_t(ANombre) >> (8 * i)));
    return o;
  }
  TMemoryStream FFlux;
  // Keeps the address of FFlux, which must stay declared before it: members are built in that
  // order and destroyed in reverse, so the stream outlives the formatter.
  IPtr<TBinaryFormatter> FFormateur = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &FFlux);
};

TEST_F(ArrayOfCardinalSerialise, Octets) {
  auto t = Nouveau<TArrayOfCardinal>(3, 100);
  t->Ajouter(0x01020304);
  t->Ajouter(0xFFFFFFFF);
  t->Serialiser(FFormateur.get(), TFSTout::Instance());
  Octets LAttendu = Entete(3, 2);
  LAttendu[9] = 0;  // not sorted
  // Each element follows the count as four bytes, low byte first, so 0x01020304 is written 4, 3,
  // 2, 1.
  for (int b : {4, 3, 2, 1, 0xFF, 0xFF, 0xFF, 0xFF}) LAttendu.push_back(static_cast<uint8_t>(b));
  EXPECT_EQ(FFlux.Octets(), LAttendu);
}

TEST_F(ArrayOfCardinalSerialise, ReglagesEtNombresRelus) {
  auto t = Nouveau<TArrayOfNumero>(40, 9);
  for (uint32_t v : {7u, 3u, 11u}) t->Ajouter(v);
  t->SetLibererElements(true);
  IPtr<IInterface> LParam = Nouveau<TParamNombresEssai>(true);
  dynamic_cast<TParamNombresEssai*>(LParam.get())->X = 77;
  // Turns the ascending {3, 7, 11} into {11, 7, 3} and attaches the parameter, so that order, mode
  // and parameter all differ from those of a new array.
  t->Trier(1, LParam.get());
  // Written as an object and not by Serialiser alone, so that LireInterface can recreate the right
  // class without being told which one.
  FFormateur->EcrireObjet(static_cast<TObjetInterfacable*>(t.get()), TFSTout::Instance());

  // Writing leaves the stream at its end; reading has to start again from the first byte.
  FFlux.SetPosition(0);
  auto LLu = FFormateur->LireInterface(TFSTout::Instance());
  // Ending exactly at the end shows that the reader consumed as many bytes as the writer produced.
  EXPECT_EQ(FFlux.GetPosition(), FFlux.GetSize());
  auto* r = dynamic_cast<TArrayOfNumero*>(LLu.get());
  ASSERT_TRUE(r);
  EXPECT_EQ(r->VersTableau(), (N{11, 7, 3}));
  EXPECT_EQ(r->GetTaille(), 40);
  EXPECT_EQ(r->IncrementTaille(), 9);
  EXPECT_TRUE(r->LibererElements());
  EXPECT_TRUE(r->Trie());
  EXPECT_EQ(r->ModeComparaison(), 1);
  EXPECT_TRUE(r->ToujoursTrie());
  EXPECT_FALSE(r->DoublonsAutorises());
  auto* LParamLu = dynamic_cast<TParamNombresEssai*>(r->ParamComparaison().get());
  ASSERT_TRUE(LParamLu);
  EXPECT_EQ(LParamLu->X, 77);
  // Still sorted descending under what it read, without duplicates.
  EXPECT_EQ(r->Ajouter(9), 1);
  EXPECT_EQ(r->Ajouter(7), 2);
  EXPECT_EQ(r->GetNombreElements(), 4);
}

TEST_F(ArrayOfCardinalSerialise, CapacitesEtComptesHostiles) {
  struct Cas {
    const char* Nom;
    int32_t Taille;
    int32_t Nombre;
    int Presents;  // elements really in the stream
  };
  // Each case claims a capacity or a count that the stream does not bear out. The third announces
  // 0x7FFFFFFF elements and supplies one, so the read has to fail when the stream runs out.
  const Cas LCas[] = {
      {"capacity 2^31", INT32_MIN, 1, 1},
      {"negative capacity", -5, 0, 0},
      {"count without elements", 0x7FFFFFFF, 0x7FFFFFFF, 1},
      {"negative count", 0, -1, 0},
  };
  for (const auto& c : LCas) {
    // Starts with an element, so that the empty array expected below can only result from the
    // failed read.
    auto t = Cardinaux({42});
    // The stream belongs to the fixture and serves all the cases, so the bytes of the previous one
    // are dropped first.
    FFlux.Clear();
    FFlux.Octets() = Entete(c.Taille, c.Nombre);
    for (int i = 0; i < c.Presents; ++i)
      for (int b : {9, 0, 0, 0}) FFlux.Octets().push_back(static_cast<uint8_t>(b));
    EXPECT_THROW(t->Deserialiser(FFormateur.get(), TFSTout::Instance()), EReadError) << c.Nom;
    // Nothing half-read is kept.
    EXPECT_EQ(t->GetNombreElements(), 0) << c.Nom;
    EXPECT_EQ(t->GetTaille(), 0) << c.Nom;
  }
}

// A comparison parameter with an XML form.
class TParamNombresXmlEssai : public TObjetSerialisable, public virtual IFSSerialisableXml {
 public:
  TS_CLASSE(TParamNombresXmlEssai, TObjetSerialisable)
  TS_INTERFACES(IFSSerialisableXml)
  explicit TParamNombresXmlEssai(bool ALiberer = true) : TObjetSerialisable(ALiberer) {}
  // X travels as the attribute "x" of the element received. When reading, as_int gives 0 if that
  // attribute is missing, which the 77 used in the tests would reveal.
  void SerialiserDansXml(pugi::xml_node ANoeud) override {
    ANoeud.append_attribute("x").set_value(X);
  }
  void DeserialiserDepuisXml(pugi::xml_node ANoeud) override { X = ANoeud.attribute("x").as_int(); }
  int32_t X = 0;
};
TS_DECLARER_CLASSE_SERIALISABLE(TParamNombresXmlEssai);

std::string TexteXml(const pugi::xml_document& ADocument) {
  std::ostringstream o;
  // Raw format without the declaration adds no indentation or line breaks, so the whole text can
  // be compared exactly.
  ADocument.save(o, "", pugi::format_raw | pugi::format_no_declaration);
  return o.str();
}

// Reaches IInterface by way of TObjetInterfacable, so that arrays and parameters of different
// classes are converted along the same path.
IInterface* Objet(TObjetInterfacable* AObjet) {
  return AObjet;
}

TEST(ArrayOfCardinalXml, FormeEcrite) {
  auto t = Cardinaux({4294967295u, 0});
  pugi::xml_document d;
  TFSSerialisationXml::SerialiserDansXml(d.append_child("T"), Objet(t.get()));
  // Fixes the names and order of the elements. "metainfo" is an attribute written before the
  // object's content, an empty "ParamComparaison" means that none is set, and 4294967295 would
  // read -1 if it were treated as signed.
  EXPECT_EQ(
      TexteXml(d),
      "<T metainfo=\"TARRAYOFCARDINAL\"><Classe>TArrayOfCardinal</Classe>"
      "<NombreElements>2</NombreElements><Taille>100</Taille><IncrementTaille>100</IncrementTaille>"
      "<LibererElements>false</LibererElements><Trie>false</Trie><ModeComparaison>0</"
      "ModeComparaison>"
      "<ToujoursTrie>false</ToujoursTrie><DoublonsAutorises>true</DoublonsAutorises>"
      "<ParamComparaison/><Elements><Element Indice=\"0\">4294967295</Element>"
      "<Element Indice=\"1\">0</Element></Elements></T>");

  // A comparison object without an XML form: refused before anything is written.
  t->Trier(1, IPtr<IInterface>(Nouveau<TParamNombresEssai>(true)).get());
  pugi::xml_document LSans;
  pugi::xml_node n = LSans.append_child("T");
  EXPECT_THROW(t->SerialiserDansXml(n), EInvalidCast);
  // Checks the order of work: the parameter has to be examined before the first child is added, or
  // the caller would keep half a form.
  EXPECT_FALSE(n.first_child());
}

TEST(ArrayOfCardinalXml, AllerRetourAvecReglages) {
  auto t = Nouveau<TArrayOfNumero>(40, 9);
  for (uint32_t v : {7u, 3u, 0x80000000u}) t->Ajouter(v);
  t->SetLibererElements(true);
  auto LParam = Nouveau<TParamNombresXmlEssai>(true);
  LParam->X = 77;
  t->Trier(1, Objet(LParam.get()));
  // The opposite of t in its settings: unsorted, with a duplicate 9 and no comparison parameter,
  // and with a growth step of its own.
  auto v = Cardinaux({9, 2, 9});
  v->SetIncrementTaille(3);

  for (TArrayOfCardinal* a : {static_cast<TArrayOfCardinal*>(t.get()), v.get()}) {
    // Through the document's text, as a file would hold it.
    pugi::xml_document d;
    TFSSerialisationXml::SerialiserDansXml(d.append_child("Tableau"), Objet(a));
    pugi::xml_document LRelu;
    ASSERT_TRUE(LRelu.load_string(TexteXml(d).c_str()));
    auto LLu = TFSSerialisationXml::DeserialiserDepuisXml(LRelu.child("Tableau"));
    auto* r = dynamic_cast<TArrayOfCardinal*>(LLu.get());
    ASSERT_TRUE(r);
    // The class is recreated from "metainfo" alone, so the TArrayOfNumero must not come back as
    // its base class.
    EXPECT_EQ(r->ClassName(), UString(a->ClassName()));
    EXPECT_EQ(Nombres(*r), Nombres(*a));
    EXPECT_EQ(r->GetTaille(), a->GetTaille());
    EXPECT_EQ(r->IncrementTaille(), a->IncrementTaille());
    EXPECT_EQ(r->LibererElements(), a->LibererElements());
    EXPECT_EQ(r->Trie(), a->Trie());
    EXPECT_EQ(r->ModeComparaison(), a->ModeComparaison());
    EXPECT_EQ(r->ToujoursTrie(), a->ToujoursTrie());
    EXPECT_EQ(r->DoublonsAutorises(), a->DoublonsAutorises());
    // Compares presence alone, since v has no parameter; the content of t's parameter is checked
    // after the loop.
    EXPECT_EQ(r->ParamComparaison() == nullptr, a->ParamComparaison() == nullptr);
  }
  pugi::xml_document d;
  TFSSerialisationXml::SerialiserDansXml(d.append_child("Tableau"), Objet(t.get()));
  auto LLu = TFSSerialisationXml::DeserialiserDepuisXml(d.child("Tableau"));
  auto* r = dynamic_cast<TArrayOfNumero*>(LLu.get());
  ASSERT_TRUE(r);
  auto* LParamLu = dynamic_cast<TParamNombresXmlEssai*>(r->ParamComparaison().get());
  ASSERT_TRUE(LParamLu);
  EXPECT_EQ(LParamLu->X, 77);
  // Still sorted descending under what it read, without duplicates.
  EXPECT_EQ(r->VersTableau(), (N{0x80000000u, 7, 3}));
  // In {0x80000000, 7, 3} the 5 goes before 3, at index 2. The 7 is already at index 1, so the
  // count ends at 4.
  EXPECT_EQ(r->Ajouter(5), 2);
  EXPECT_EQ(r->Ajouter(7), 1);
  EXPECT_EQ(r->GetNombreElements(), 4);
}

TEST(ArrayOfCardinalXml, XmlHostile) {
  // Each case edits the form of a sorted array holding 1, 2 and reads it into
  // an array holding 42 whose settings are not those of the form.
  struct Cas {
    const char* Nom;
    void (*Modifier)(pugi::xml_node);
  };
  // The numbers sit just past a limit: 2147483648 is one above the largest signed 32-bit value and
  // 4294967296 one above the largest unsigned one. The form holds two elements, so a count of 1
  // contradicts it as much as 2147483647 does.
  const Cas LCas[] = {
      {"setting missing", [](pugi::xml_node n) { n.remove_child("ToujoursTrie"); }},
      {"elements missing", [](pugi::xml_node n) { n.remove_child("Elements"); }},
      {"not a Boolean", [](pugi::xml_node n) { n.child("Trie").text().set("vrai"); }},
      {"empty number", [](pugi::xml_node n) { n.child("IncrementTaille").text().set(""); }},
      {"capacity 2^31", [](pugi::xml_node n) { n.child("Taille").text().set("2147483648"); }},
      {"negative capacity", [](pugi::xml_node n) { n.child("Taille").text().set("-1"); }},
      {"count above", [](pugi::xml_node n) { n.child("NombreElements").text().set("2147483647"); }},
      {"count below", [](pugi::xml_node n) { n.child("NombreElements").text().set("1"); }},
      {"negative count", [](pugi::xml_node n) { n.child("NombreElements").text().set("-1"); }},
      {"number above 32 bits",
       [](pugi::xml_node n) { n.child("Elements").last_child().text().set("4294967296"); }},
      {"negative number",
       [](pugi::xml_node n) { n.child("Elements").last_child().text().set("-2"); }},
      {"element without value",
       [](pugi::xml_node n) { n.child("Elements").last_child().text().set(""); }},
      {"index out of order",
       [](pugi::xml_node n) {
         n.child("Elements").last_child().attribute("Indice").set_value("0");
       }},
      {"index missing",
       [](pugi::xml_node n) { n.child("Elements").first_child().remove_attribute("Indice"); }},
      {"unknown comparison class",
       [](pugi::xml_node n) {
         n.child("ParamComparaison").append_attribute("metainfo") = "TINCONNUE";
       }},
  };
  for (const auto& c : LCas) {
    auto LSource = Nouveau<TArrayOfNumero>();
    // Added in reverse, but the array sorts itself: in the form the first child holds 1 and the
    // last holds 2.
    LSource->Ajouter(2);
    LSource->Ajouter(1);
    pugi::xml_document d;
    pugi::xml_node n = d.append_child("Tableau");
    // Called on the array directly, not through TFSSerialisationXml, because the form is read into
    // an existing array and no object has to be created from a name.
    LSource->SerialiserDansXml(n);
    c.Modifier(n);

    auto t = Cardinaux({42});
    // Differs from the 100 of the source, so a growth step taken from the refused form would show.
    t->SetIncrementTaille(5);
    try {
      t->DeserialiserDepuisXml(n);
      ADD_FAILURE() << c.Nom << ": read";
    } catch (const EReadError& e) {
      EXPECT_FALSE(e.Message().empty()) << c.Nom;
    } catch (const EInvalidCast&) {
      // Just one case may end in EInvalidCast: a class name without meta-information. The others
      // have to raise EReadError with a message.
      EXPECT_STREQ(c.Nom, "unknown comparison class");
    }
    // Nothing half-read is kept, and the settings stay.
    EXPECT_EQ(t->GetNombreElements(), 0) << c.Nom;
    EXPECT_EQ(t->IncrementTaille(), 5) << c.Nom;
    // The source is always sorted, so true here would mean that its setting had been applied
    // before the form was fully checked.
    EXPECT_FALSE(t->ToujoursTrie()) << c.Nom;
    // The array is still usable.
    t->Ajouter(8);
    EXPECT_EQ(Nombres(*t), (N{8})) << c.Nom;
  }

  // Arrays nested as comparison parameters, to a bounded depth.
  for (int LProfondeur : {KProfondeurMaxArrayXml, KProfondeurMaxArrayXml + 1}) {
    IPtr<TArrayOfCardinal> a = Cardinaux({1});
    // Starts at 1 because the array made above is already one level. Each turn wraps the previous
    // array as the comparison parameter of a new one, which makes LProfondeur arrays in all.
    for (int i = 1; i < LProfondeur; ++i) {
      auto LPere = Cardinaux({1});
      LPere->Trier(0, Objet(a.get()));
      a = LPere;
    }
    pugi::xml_document d;
    pugi::xml_node n = d.append_child("Tableau");
    a->SerialiserDansXml(n);
    auto r = Cardinaux({42});
    // The two depths stand on either side of the limit: the limit itself is accepted and one level
    // more is refused.
    if (LProfondeur <= KProfondeurMaxArrayXml) {
      r->DeserialiserDepuisXml(n);
      EXPECT_EQ(Nombres(*r), (N{1}));
    } else {
      EXPECT_THROW(r->DeserialiserDepuisXml(n), EReadError);
      EXPECT_EQ(r->GetNombreElements(), 0);
      // The bound is per read: the next one is not refused.
      a = Cardinaux({3});
      pugi::xml_document d2;
      a->SerialiserDansXml(d2.append_child("T"));
      // Reads into the same r that has just failed, which also shows that the object is still
      // usable.
      r->DeserialiserDepuisXml(d2.child("T"));
      EXPECT_EQ(Nombres(*r), (N{3}));
    }
  }

  // The message names the fault.
  auto t = Cardinaux({});
  pugi::xml_document d;
  pugi::xml_node n = d.append_child("Tableau");
  t->SerialiserDansXml(n);
  n.remove_child("Trie");
  try {
    t->DeserialiserDepuisXml(n);
    ADD_FAILURE();
  } catch (const EReadError& e) {
    EXPECT_EQ(e.Message(), u"Tableau XML invalide : élément « Trie » absent");
  }
}

// Records the element names that a trace form opens.
class TFormateurNomsNombres : public TBinaryFormatter {
 public:
  using TBinaryFormatter::TBinaryFormatter;
  // Keeps the name and answers 0 without calling the base method, so the names are checked through
  // Noms and not in the stream.
  int32_t DebutElementEcriture(const UString& ANom) override {
    Noms.push_back(ANom);
    return 0;
  }
  std::vector<UString> Noms;
};

TEST(ArrayOfCardinal, FormePourTraceEtLiens) {
  TMemoryStream LFlux;
  auto f = Nouveau<TFormateurNomsNombres>(ENC_UTF8, false, &LFlux);
  auto t = Cardinaux({5, 6});
  t->SerialiserPourTrace(f.get(), TFSPourTrace::Instance());
  // The expected order of opening. The entries "Objet" and "NomMetaInfo" come inside the
  // comparison parameter although none is set, and each element is named by its index.
  const std::vector<UString> LNoms = {
      u"Classe", u"NombreElements",  u"Taille",       u"IncrementTaille",   u"LibererElements",
      u"Trie",   u"ModeComparaison", u"ToujoursTrie", u"DoublonsAutorises", u"ParamComparaison",
      u"Objet",  u"NomMetaInfo",     u"Elements",     u"Element 0",         u"Element 1"};
  EXPECT_EQ(f->Noms, LNoms);
  const Octets& o = LFlux.Octets();
  // The sixteen letters of the class name stand after the first four bytes. Building the UString
  // from byte iterators widens each byte to one character, which is right for ASCII.
  EXPECT_EQ(UString(o.begin() + 4, o.begin() + 20), u"TArrayOfCardinal");
  // The trace ends with the elements 5 and 6, four bytes each, low byte first.
  const Octets LFin(o.end() - 8, o.end());
  EXPECT_EQ(LFin, (Octets{5, 0, 0, 0, 6, 0, 0, 0}));

  // The number type names the array of numbers under each of its names.
  auto LClasse = TSingletonMetaInfo::GetMetaInfoClasse(&TArrayOfCardinal::ClasseStatique());
  // First direction of the link, from the array class to its element type; the loop below follows
  // it back from the type to the array class.
  auto LType = As<IAvecMetaInfoTypeElements>(LClasse)->GetMetaInfoTypeElements();
  EXPECT_EQ(LType->GetNom(), u"CARDINAL");
  for (auto LNom : {u"CARDINAL", u"LONGWORD", u"LONGCARD", u"UINT32"}) {
    auto LParNom = TSingletonMetaInfo::GetMetaInfoParNom(LNom);
    ASSERT_TRUE(LParNom) << VersUtf8(LNom);
    // Compares pointers: each name has to lead to the very same class meta-information object, not
    // to an equal one.
    EXPECT_EQ(As<IAvecClasseArray>(LParNom)->GetMetaInfoClasseArray(), LClasse.get())
        << VersUtf8(LNom);
  }
}

}  // namespace
}  // namespace tessaron
