// Service method descriptions built from declared interfaces: the original
// 32-bit frame numbers, the modes, the default serialisers, the binary form
// byte for byte and its round trip, and the binding of a description read
// back to this program's types.
#include <gtest/gtest.h>

#include <cstring>

#include "essais/Octets.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/FormateurTexte.h"
#include "foundation/services/InfoServiceInvocable.h"
#include "foundation/services/InfoServiceInvocableDifferee.h"
#include "foundation/services/tests/ServicesEssai.h"
#include "foundation/services/tests/ServicesEssaiDerives.h"

namespace tessaron {
namespace {

using essai::Chaine;
using essai::Entier;
using essai::Octets;
using essai::operator+;

// Compares service descriptions with expected values: the numbers of a 32-bit stack frame, the
// bytes of the binary form and the text of the trace. Serialiser and Deserialiser let the tests
// treat two descriptions as equal when their bytes are, and VerifierCadre compares the frame
// numbers of one method. In these numbers arguments start at offset 8, and the stack size counts
// from there, the interface word included. A description read back has no local types until
// LierTypesLocaux binds it; a deferred one is built by the first use that needs more than its
// GUID, name or number of methods.
Octets Serialiser(IInfoServiceInvocable* AInfo) {
  TMemoryStream LFlux;
  auto f = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LFlux);
  AInfo->Serialiser(f.get(), TFSTout::Instance());
  return LFlux.Octets();
}

// Also checks that no byte is left over, so a form longer than what the reader takes fails here.
// The result is not bound to local types: its names, offsets and bytes can be compared, but no
// holder can be created from it yet. An exception raised by the reading passes through to the
// test.
IPtr<TInfoServiceInvocable> Deserialiser(const Octets& AOctets) {
  auto r = Nouveau<TInfoServiceInvocable>();
  TMemoryStream LFlux(AOctets);
  auto f = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LFlux);
  r->Deserialiser(f.get(), TFSTout::Instance());
  EXPECT_EQ(LFlux.Restant(), 0);
  return r;
}

// The frame numbers of one method: the interface word, the size, and each
// parameter's name, offset and modes byte.
struct Cadre {
  // 8 when the interface comes first on the stack, 12 when the address of the result takes the
  // first word.
  int32_t OffsetInterface;
  // From offset 8 to the end of the last argument: in IServiceExemple's F, B is at 20 and ends at
  // 24, hence 16.
  int32_t TaillePile;
  // When true, the result takes no stack word, and its entry has offset 0 and the mode S alone.
  bool ResultatDansEax;
  // The result comes first when there is one, then the arguments in declaration order; the
  // position must equal FIndiceCadre.
  std::vector<std::tuple<UString, int32_t, uint8_t>> Parametres;
};

// The method must exist: a lookup by name gives null for an unknown one, and the first line
// already dereferences it.
void VerifierCadre(TInfoMethodeServiceInvocable* m, const Cadre& c) {
  SCOPED_TRACE(VersUtf8(m->FNom));
  EXPECT_EQ(m->FOffsetInterface, c.OffsetInterface);
  EXPECT_EQ(m->FTaillePile, c.TaillePile);
  EXPECT_EQ(m->FResultatDansEax, c.ResultatDansEax);
  // Stops on a different count, because the loop below indexes the expected list with the
  // description's count.
  ASSERT_EQ(m->GetNombreParametres(), static_cast<int32_t>(c.Parametres.size()));
  for (int32_t i = 0; i < m->GetNombreParametres(); ++i) {
    auto* p = m->GetIEmeInfoParametre(i);
    EXPECT_EQ(p->FNom, std::get<0>(c.Parametres[static_cast<size_t>(i)]));
    EXPECT_EQ(p->FOffset, std::get<1>(c.Parametres[static_cast<size_t>(i)])) << VersUtf8(p->FNom);
    EXPECT_EQ(p->FModes.Octets()[0], std::get<2>(c.Parametres[static_cast<size_t>(i)]))
        << VersUtf8(p->FNom);
    EXPECT_EQ(p->FIndiceCadre, i);
  }
}

// Combined in one byte: 5 is a const argument by reference, 6 a result returned through the frame,
// 7 an in-out argument.
constexpr uint8_t E = 1, S = 2, R = 4;  // in, out, by reference

TEST(InfoServiceInvocable, ExempleDuCadreOriginal) {
  auto LInfo = InfoServiceInvocable<IServiceExemple>();
  ASSERT_EQ(LInfo->GetNombreMethodes(), 4);
  const char16_t* KBase[] = {u"QueryInterface", u"_AddRef", u"_Release"};
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(LInfo->GetInfoMethodeDIndice(k)->FNom, KBase[k]);
    // QueryInterface takes three words, the interface, the GUID and the address of the answer; the
    // two counting methods take the interface alone. The size is kept even though no parameter is
    // described for them.
    EXPECT_EQ(LInfo->GetInfoMethodeDIndice(k)->FTaillePile, k == 0 ? 12 : 4);
    EXPECT_EQ(LInfo->GetInfoMethodeDIndice(k)->GetNombreParametres(), 0);
  }
  // The result is a text, so its address takes offset 8 and moves the interface to 12. A is a
  // 12-byte record, but by reference it takes a single word at 16, which puts B at 20.
  VerifierCadre(LInfo->GetInfoMethodeDIndice(3),
                {12, 16, false, {{u"Result", 8, S | R}, {u"A", 16, E | R}, {u"B", 20, E | S | R}}});
  EXPECT_EQ(LInfo->GetNomService(), u"IServiceExemple");
  TGUID g;
  LInfo->GetGuidService(g);
  EXPECT_EQ(g, IServiceExemple::IID);
}

TEST(InfoServiceInvocable, FormeBinaireOctetPourOctetEtAllerRetour) {
  auto LInfo = InfoServiceInvocable<IServiceExemple>();
  // A serialiser is written as its class name in capitals followed by its own data, here only the
  // size.
  auto Raw = [](int32_t n) { return Chaine("TSERIALISATEURPARAMETRERAW") + Entier(n); };
  // A field is laid out as a parameter is, with an offset counted from the start of the record and
  // an empty modes byte.
  auto Champ = [&](const char* n, int32_t o) {
    return Chaine(n) + Entier(o) + Octets{0} + Raw(4) + Octets{0, 0};
  };
  // After the register flag, the three zeros are the authorisations, the interface offset and the
  // number of parameters, in the order given for F below.
  auto MethodeBase = [](const char* n, int32_t t) {
    return Chaine(n) + Entier(t) + Octets{0} + Entier(0) + Entier(0) + Entier(0);
  };
  const auto g = IServiceExemple::IID.Octets();
  // Spelled out by hand, so that a change of order, width or class name fails even when the writer
  // and the reader still agree with each other. The record of A is 12 bytes: three fields of 4 at
  // offsets 0, 4 and 8.
  const Octets LAttendu =
      Octets(g.begin(), g.end()) + Chaine("IServiceExemple") + Entier(4) +
      MethodeBase("QueryInterface", 12) + MethodeBase("_AddRef", 4) + MethodeBase("_Release", 4) +
      // F: stack 16, result not in the register, no authorisation, interface at 12, 3 parameters.
      Chaine("F") + Entier(16) + Octets{0} + Entier(0) + Entier(12) + Entier(3) + Chaine("Result") +
      Entier(8) + Octets{S | R} + Chaine("TSERIALISATEURPARAMETRESTRING") + Octets{0, 0} +
      Chaine("A") + Entier(16) + Octets{E | R} + Chaine("TSERIALISATEURPARAMETRERECORD") +
      Entier(12) + Entier(3) + Champ("X", 0) + Champ("Y", 4) + Champ("Z", 8) + Octets{0, 0} +
      Chaine("B") + Entier(20) + Octets{E | S | R} + Raw(4) + Octets{0, 0};
  EXPECT_EQ(Serialiser(LInfo.get()), LAttendu);

  // Starts from the expected bytes and not from the writer's output, so the reader is checked on
  // its own; writing the result again shows that nothing was dropped.
  auto LRelu = Deserialiser(LAttendu);
  EXPECT_EQ(Serialiser(LRelu.get()), LAttendu);
  EXPECT_EQ(LRelu->GetNomService(), u"IServiceExemple");
  // The dotted path goes through parameter A to field Y of its record, whatever the case of the
  // letters, and works before any binding to local types.
  EXPECT_EQ(LRelu->GetInfoMethodeDIndice(3)->GetInfoParametre(u"a.y")->FOffset, 4);
}

TEST(InfoServiceInvocable, CadresSelonLesTypes) {
  auto r = InfoServiceInvocable<IServiceResultats>();
  auto m = [&](const char16_t* n) { return r->GetInfoMethodeDeNom(n); };
  // A 4-byte record without managed field, an object: in the result register.
  VerifierCadre(m(u"Creneau"), {8, 4, true, {{u"Result", 0, S}}});
  // With the result in the register, the interface word is the whole stack: offset 8, size 4.
  VerifierCadre(m(u"Objet"), {8, 4, true, {{u"Result", 0, S}}});
  // 64-bit integers, reals, GUIDs and interfaces come back through the frame.
  VerifierCadre(m(u"Total"), {12, 8, false, {{u"Result", 8, S | R}}});
  // Two words, the address of the result at 8 and the interface at 12, whatever the size of the
  // value returned.
  VerifierCadre(m(u"Guid"), {12, 8, false, {{u"Result", 8, S | R}}});
  VerifierCadre(m(u"Resultat"), {12, 8, false, {{u"Result", 8, S | R}}});
  // A const real stays by value, in 8 bytes.
  VerifierCadre(m(u"Reel"), {12, 16, false, {{u"Result", 8, S | R}, {u"AValeur", 16, E}}});
  // A const 64-bit integer goes by reference (above 4 bytes).
  VerifierCadre(m(u"Entrees"),
                {8,
                 16,
                 false,
                 {{u"AValeur", 12, E}, {u"AGrand", 16, E | R}, {u"AEntreeSortie", 20, E | S | R}}});

  auto t = InfoServiceInvocable<IServiceEmploiDuTemps>();
  // A set of 3 bytes counts as 4 and comes back in the register; a date takes
  // 8 bytes, an extended 10 rounded to 12.
  VerifierCadre(t->GetInfoMethodeDeNom(u"Semaines"),
                {8, 24, true, {{u"Result", 0, S}, {u"ADate", 12, E}, {u"AExtended", 20, E}}});
  // A const open array takes two words and is not by reference.
  VerifierCadre(t->GetInfoMethodeDeNom(u"lister"),
                {8, 16, false, {{u"ANumeros", 12, E}, {u"ANoms", 20, S | R}}});
  // The interface, AGenre and AErreur take one word each, 12 bytes in all; AErreur is an out
  // interface, so the word holds its address.
  VerifierCadre(t->GetInfoMethodeDeNom(u"Verifier"),
                {8, 12, true, {{u"Result", 0, S}, {u"AGenre", 12, E}, {u"AErreur", 16, S | R}}});
  // ACreneau is a record passed by value in one word at 16, whereas AResultat, in and out, is
  // passed by address at 20.
  VerifierCadre(
      t->GetInfoMethodeDeNom(u"Deplacer"),
      {8, 16, false, {{u"ANumero", 12, E}, {u"ACreneau", 16, E}, {u"AResultat", 20, E | S | R}}});
  auto* LNumeros = t->GetInfoMethodeDeNom(u"Lister")->GetIEmeInfoParametre(0);
  EXPECT_NE(dynamic_cast<TSerialisateurParametreTableauOuvert*>(LNumeros->FSerialisateur.get()),
            nullptr);
  // These two words are why ANoms sits at 12 + 8 = 20 above.
  EXPECT_EQ(LNumeros->TailleSurPile(), 8);
}

TEST(InfoServiceInvocable, AppelAsynchronePossible) {
  struct Cas {
    IPtr<IInfoServiceInvocable> Info;
    bool Souple, Strict;
  };
  // Each row gives the answer expected for false, then for true. The middle one tells the two
  // checks apart: IServiceEntreesSorties passes the lenient one and fails the strict one.
  const Cas LCas[] = {
      {InfoServiceInvocable<INotificationEssai>(), true, true},
      {InfoServiceInvocable<IServiceEntreesSorties>(), true, false},
      {InfoServiceInvocable<IServiceExemple>(), false, false},
  };
  for (const auto& c : LCas) {
    EXPECT_EQ(c.Info->AppelAsynchronePossible(false), c.Souple)
        << VersUtf8(c.Info->GetNomService());
    EXPECT_EQ(c.Info->AppelAsynchronePossible(true), c.Strict) << VersUtf8(c.Info->GetNomService());
  }
}

TEST(InfoServiceInvocable, MethodesHeriteesDAutreDeclaration) {
  auto LInfo = InfoServiceInvocable<IServiceEmploiDuTempsEtendu>();
  // Three base methods, the five inherited ones at 3 to 7, then Version at 8. The inherited
  // methods keep the indices they have in IServiceEmploiDuTemps, so an index means the same method
  // in both.
  ASSERT_EQ(LInfo->GetNombreMethodes(), 9);
  EXPECT_EQ(LInfo->GetInfoMethodeDIndice(3)->FNom, u"NombreCours");
  EXPECT_EQ(LInfo->GetInfoMethodeDIndice(8)->FNom, u"Version");
  // The registered interface must announce the same count as the description: a concentrator
  // refuses a description whose number of methods differs from that of the interface with its
  // GUID.
  EXPECT_EQ(InterfaceInvocable(IServiceEmploiDuTempsEtendu::IID)->NombreMethodes, 9);
}

TEST(InfoServiceInvocable, RechercheEtReglages) {
  auto LInfo = InfoServiceInvocable<IServiceExemple>();
  // The search ignores case and returns the description's own method, not a copy, so a change made
  // through it stays in the description.
  EXPECT_EQ(LInfo->GetInfoMethodeDeNom(u"f"), LInfo->GetInfoMethodeDIndice(3));
  // An unknown name gives null, whereas an index outside 0 to 3 raises.
  EXPECT_EQ(LInfo->GetInfoMethodeDeNom(u"G"), nullptr);
  EXPECT_THROW(LInfo->GetInfoMethodeDIndice(4), ERangeError);
  EXPECT_THROW(LInfo->GetInfoMethodeDIndice(-1), ERangeError);
  auto* f = LInfo->GetInfoMethodeDeNom(u"F");
  // F has no parameter C: setting its serialiser raises where looking up an unknown method gives
  // null.
  EXPECT_THROW(f->SetSerialisateurParametre(u"C", nullptr), EListError);
  // A serialiser set by a service is bound to the parameter's type.
  auto LRaw = Nouveau<TSerialisateurParametreRaw>();
  // Matches the 4 bytes of the int32_t that B is bound to.
  LRaw->FTaille = 4;
  f->SetSerialisateurParametre(u"B", LRaw);
  EXPECT_EQ(LRaw->TypeLocal(), InfoType<int32_t>());
  // The description keeps the very object it was given. The cast yields the interface pointer, the
  // one that can be compared with the getter's.
  EXPECT_EQ(f->GetSerialisateurParametre(u"b").get(),
            static_cast<ISerialisateurParametre*>(LRaw.get()));
  // The top bit is set, so the round trip also shows that it is not lost on the way.
  f->FAutorisationsSpeciales = 0x80000100u;
  auto LRelu = Deserialiser(Serialiser(LInfo.get()));
  EXPECT_EQ(LRelu->GetInfoMethodeDIndice(3)->FAutorisationsSpeciales, 0x80000100u);
}

// Every description of an interface is made from one made once: what a
// service sets on its own (a parameter's serialiser, a field's or an
// element's, a method's authorisations) stays out of the others, made
// before or after it.
TEST(InfoServiceInvocable, ReglagesPropresAChaqueDescription) {
  auto LAvant = InfoServiceInvocable<IServiceEmploiDuTemps>();
  auto LReglee = InfoServiceInvocable<IServiceEmploiDuTemps>();
  // The reference bytes are taken before anything is set on LReglee.
  const Octets LForme = Serialiser(LAvant.get());
  // The dotted paths reach serialisers nested inside others, which a copy of the outer level alone
  // would leave shared between descriptions.
  const std::pair<const char16_t*, const char16_t*> KReglages[] = {
      {u"NombreCours", u"AClasse"},       // a text
      {u"Deplacer", u"ANumero"},          // a number
      {u"Deplacer", u"ACreneau.Jour"},    // a record's field
      {u"Lister", u"ANumeros.Elements"},  // an open array's elements
      {u"Lister", u"ANoms.Elements"},     // a dynamic array's elements
  };
  for (const auto& [LMethode, LParametre] : KReglages) {
    SCOPED_TRACE(VersUtf8(LParametre));
    auto* m = LReglee->GetInfoMethodeDeNom(LMethode);
    // Another serialiser of the same kind.
    const auto s = CreerSerialisateurParametre(m->GetInfoParametre(LParametre)->FType);
    m->SetSerialisateurParametre(LParametre, s);
    EXPECT_EQ(m->GetSerialisateurParametre(LParametre).get(), s.get());
    EXPECT_NE(LAvant->GetInfoMethodeDeNom(LMethode)->GetSerialisateurParametre(LParametre).get(),
              s.get());
  }
  // The authorisations are part of the binary form, so this setting makes the bytes of LReglee
  // differ from the reference.
  LReglee->GetInfoMethodeDeNom(u"Verifier")->FAutorisationsSpeciales = 0x100;
  // Made after the settings, to show that they did not reach what new descriptions are made from.
  auto LApres = InfoServiceInvocable<IServiceEmploiDuTemps>();
  EXPECT_EQ(Serialiser(LAvant.get()), LForme);
  EXPECT_EQ(Serialiser(LApres.get()), LForme);
  EXPECT_NE(Serialiser(LReglee.get()), LForme);
  for (const auto& [LMethode, LParametre] : KReglages)
    EXPECT_NE(LApres->GetInfoMethodeDeNom(LMethode)->GetSerialisateurParametre(LParametre).get(),
              LReglee->GetInfoMethodeDeNom(LMethode)->GetSerialisateurParametre(LParametre).get())
        << VersUtf8(LParametre);
}

TEST(InfoServiceInvocable, DescriptionRelueLieeAuxTypesLocaux) {
  auto LRelu = Deserialiser(Serialiser(InfoServiceInvocable<IServiceEmploiDuTemps>().get()));
  auto* LListe = LRelu->GetInfoMethodeDeNom(u"Lister")->GetIEmeInfoParametre(1);
  // The description read back does not know yet which local type holds the list, so no value can
  // be created for it.
  EXPECT_THROW(LListe->CreerConteneurEx(), EInvalidOperation);
  // The refusal of another interface does no lasting harm: the right one is bound just after.
  EXPECT_THROW(LRelu->LierTypesLocaux(InfoType<IPtr<IServiceExemple>>()), EInvalidOperation);
  LRelu->LierTypesLocaux(InfoType<IPtr<IServiceEmploiDuTemps>>());
  // LListe was obtained before the binding and is still valid, since the types are bound in place;
  // it remains usable only as long as LRelu is held.
  TConteneurTemporaire c(*LListe, false);
  EXPECT_NE(c.get(), nullptr);
}

TEST(InfoServiceInvocable, NombreDeMethodesInvraisemblable) {
  const auto g = IServiceExemple::IID.Octets();
  // Announces fifty million methods with sixteen bytes behind them, far too few to describe so
  // many; the count must end in a read error.
  Octets LFlux = Octets(g.begin(), g.end()) + Chaine("X") + Entier(50000000) + Octets(16);
  EXPECT_THROW(Deserialiser(LFlux), EReadError);
}

TEST(InfoServiceInvocable, FormePourTrace) {
  auto LInfo = InfoServiceInvocable<IServiceExemple>();
  TMemoryStream LFlux;
  auto f = Nouveau<TFormateurTexte>(ENC_UTF8, u"  ", u"", false, &LFlux);
  LInfo->SerialiserPourTrace(f.get(), TFSPourTrace::Instance());
  std::string t(LFlux.Octets().begin(), LFlux.Octets().end());
  // Searching backwards from position 0 can match only at the very beginning, so this checks how
  // the text starts and ignores the rest.
  EXPECT_EQ(t.rfind("GuidService\r\n  {A10E7D58-9B9C-4538-95FF-354F733DC8F6}\r\nNomService\r\n  "
                    "IServiceExemple\r\n"
                    "Methodes\r\n  Methode\r\n    Classe\r\n      TInfoMethodeServiceInvocable\r\n"
                    "    Nom\r\n      QueryInterface\r\n",
                    0),
            0u);
  // F comes after the three base methods, so its block is looked for anywhere in the text. It
  // shows the same numbers as the binary form, each under its name.
  EXPECT_NE(
      t.find("    Nom\r\n      F\r\n    TaillePile\r\n      16\r\n    ResultatDansEax\r\n      "
             "false\r\n"
             "    AutorisationsSpeciales\r\n      0\r\n    OffsetInterface\r\n      12\r\n    "
             "Parametres\r\n"
             "      Parametre\r\n        Classe\r\n          TInfoParametreServiceInvocable\r\n"
             "        Nom\r\n          Result\r\n"),
      std::string::npos);
}

TEST(InfoServiceInvocable, InterfaceSansCodeGenereRefusee) {
  // Both classes refuse the interface in their constructor, so the deferred one reports it at once
  // and not at its first use.
  EXPECT_THROW(TInfoServiceInvocableAuto(InfoType<IPtr<IFSTout>>()), EInvalidOperation);
  EXPECT_THROW(TInfoServiceInvocableDifferee(InfoType<IPtr<IFSTout>>(), nullptr),
               EInvalidOperation);
}

// A description made at its first use: known by its GUID, name and number
// of methods until then; then the interface's, adjusted once (the
// adjustments may read it), what they held freed; adjustments that raise
// are tried again by the next use.
TEST(InfoServiceInvocable, DescriptionDiffereeFaiteAuPremierUsage) {
  // Applied to the immediate description as well, which then gives the form expected from the
  // deferred ones.
  const auto Ajuster = [](IInfoServiceInvocable* i) {
    i->GetInfoMethodeDeNom(u"Deplacer")->FAutorisationsSpeciales = 0x100;
    i->GetInfoMethodeDeNom(u"Lister")->SetSerialisateurParametre(
        u"ANumeros.Elements", CreerSerialisateurParametre(InfoType<int32_t>()));
  };
  auto LImmediate = InfoServiceInvocable<IServiceEmploiDuTemps>();
  Ajuster(LImmediate.get());
  int LAjustements = 0;
  // Captured by copy below, so its count tells whether the adjustments are still held: 2 with the
  // closure alive, 1 once it is freed.
  auto LTenu = std::make_shared<int>(0);
  auto d = Nouveau<TInfoServiceInvocableDifferee>(InfoType<IPtr<IServiceEmploiDuTemps>>(),
                                                  [&, LTenu](IInfoServiceInvocable* i) {
                                                    ++LAjustements;
                                                    Ajuster(i);
                                                  });
  TGUID LGuid, LAttendu;
  // The GUID, the name and the number of methods are answered without building anything, as the
  // checks on Faite and LAjustements confirm.
  d->GetGuidService(LGuid);
  LImmediate->GetGuidService(LAttendu);
  EXPECT_EQ(LGuid, LAttendu);
  EXPECT_EQ(d->GetNomService(), LImmediate->GetNomService());
  EXPECT_EQ(d->GetNombreMethodes(), LImmediate->GetNombreMethodes());
  EXPECT_FALSE(d->Faite());
  EXPECT_EQ(LAjustements, 0);
  EXPECT_EQ(LTenu.use_count(), 2);
  // Writing the deferred description is its first real use, which builds and adjusts it before the
  // bytes are produced.
  EXPECT_EQ(Serialiser(d.get()), Serialiser(LImmediate.get()));
  EXPECT_TRUE(d->AppelAsynchronePossible(false) == LImmediate->AppelAsynchronePossible(false));
  EXPECT_EQ(d->GetInfoMethodeDIndice(4)->FNom, u"Deplacer");
  // Three uses have been made by now, but only the first one ran the adjustments.
  EXPECT_EQ(LAjustements, 1);
  EXPECT_EQ(LTenu.use_count(), 1);

  int LEssais = 0;
  auto e = Nouveau<TInfoServiceInvocableDifferee>(InfoType<IPtr<IServiceEmploiDuTemps>>(),
                                                  [&](IInfoServiceInvocable* i) {
                                                    // Raises on the first attempt only, before the
                                                    // description is touched.
                                                    if (++LEssais == 1)
                                                      throw EListError(u"pas encore");
                                                    Ajuster(i);
                                                  });
  // The exception of the adjustments reaches whoever made the use, and the description still
  // counts as not made.
  EXPECT_THROW(e->GetInfoMethodeDeNom(u"Lister"), EListError);
  EXPECT_FALSE(e->Faite());
  // This second use builds again and succeeds; equal bytes show that the failed attempt left no
  // trace.
  EXPECT_EQ(Serialiser(e.get()), Serialiser(LImmediate.get()));
  EXPECT_EQ(LEssais, 2);
  EXPECT_TRUE(e->Faite());
}

}  // namespace
}  // namespace tessaron
