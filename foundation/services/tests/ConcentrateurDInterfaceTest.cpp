// The interface concentrator: calls on the synthesised interface reach
// Invoquer with their index and frame, DeleguerAppel reaches the right method
// of an implementation with its arguments, and a description read from
// another process drives a whole call through bytes.
#include <gtest/gtest.h>

#include "foundation/noyau/Exceptions.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/services/ConcentrateurDInterface.h"
#include "foundation/services/tests/ServicesEssai.h"

namespace tessaron {

// Checks TConcentrateurDInterface, which turns calls on a synthesised interface into a method
// index and a frame of value addresses, and such a frame back into a call on an implementation.
// One local proxy records each call and can pass it on through DeleguerAppel. A second one encodes
// the in values to bytes, has a serving side decode them, run the call and encode the answer, then
// copies the results into the caller's frame. AppelerToutesLesMethodes drives both, with an
// implementation whose answers are computed from its arguments. A concentrator needs its
// description before its interface is queried.
class TEmploiDuTempsEssai : public TObjetInterfacable, public virtual IServiceEmploiDuTemps {
 public:
  TS_CLASSE(TEmploiDuTempsEssai, TObjetInterfacable)
  TS_INTERFACES(IServiceEmploiDuTemps)
  TEmploiDuTempsEssai() : TObjetInterfacable(true) {}
  int32_t NombreCours(const UString& AClasse) override {
    // Four characters give 40, so a text lost or cut on the way shows in the result.
    return static_cast<int32_t>(AClasse.size()) * 10;
  }
  void Deplacer(uint32_t ANumero, const TypeCreneau& ACreneau,
                TypeDeplacement& AResultat) override {
    // Added to rather than assigned, so the caller's incoming record has to cross as well: Code 1,
    // number 7 and slot {2, 3} give 1 + 7 + 200 + 3 = 211.
    AResultat.Code += static_cast<int32_t>(ANumero) + ACreneau.Jour * 100 + ACreneau.Heure;
    AResultat.Message += u"!";
  }
  void Lister(std::span<const uint32_t> ANumeros, std::vector<UString>& ANoms) override {
    // The list may still hold the caller's earlier content, and the names below are appended.
    ANoms.clear();
    for (uint32_t n : ANumeros) ANoms.push_back(u"n" + U(std::to_string(n)));
  }
  bool Verifier(const TypeGenreRessource& AGenre, IPtr<IErreur>& AErreur) override {
    // Made whatever the genre is, so one call can check both a true result and an out interface.
    AErreur = Nouveau<TErreur>(UString(u"genre ") + U(std::to_string(int(AGenre))));
    return AGenre == GR_Salle;
  }
  TypeSemaines Semaines(TDateTime ADate, Extended AExtended) override {
    TypeSemaines s;
    // Each argument picks one element: 45003.5 is cut to 45003 and leaves 3, 21 leaves 1, and the
    // caller expects S_4 and S_2. The ordinals therefore count from 0.
    s.Inclure(static_cast<TypeSemaine>(static_cast<int>(ADate.Valeur) % 20));
    s.Inclure(static_cast<TypeSemaine>(static_cast<int>(AExtended) % 20));
    return s;
  }
};

namespace {

// Records the calls it receives and hands those of the interface on to an
// implementation: a local proxy.
class TConcentrateurEssai : public TConcentrateurDInterface {
 public:
  explicit TConcentrateurEssai(IServiceEmploiDuTemps* AImplementation)
      : TConcentrateurDInterface(true), FImplementation(AImplementation) {}
  void Invoquer(int32_t AIndice, TCadreAppel& ACadre) override {
    // Recorded before the dispatch, with the frame's values copied out because the frame belongs
    // to the caller. Interface stays a bare pointer, good for comparison only: counting a
    // reference on the synthesised interface would itself come back through Invoquer.
    Appels.push_back({AIndice, ACadre.Interface, ACadre.NombreValeurs});
    // Indices 0 to 2 are QueryInterface, _AddRef and _Release. The base class answers them even
    // when there is an implementation, since the references must be counted on the concentrator
    // and not on the object behind it.
    if (AIndice < 3 || !FImplementation) {
      TConcentrateurDInterface::Invoquer(AIndice, ACadre);
      return;
    }
    DeleguerAppel(FImplementation.get(), AIndice, ACadre);
  }
  struct Appel {
    int32_t Indice;
    IInterface* Interface;
    int32_t NombreValeurs;
  };
  std::vector<Appel> Appels;

 private:
  // Null in the tests that only look at the recorded calls.
  IPtr<IServiceEmploiDuTemps> FImplementation;
};

// Calls every method of the interface and checks what comes back.
void AppelerToutesLesMethodes(IServiceEmploiDuTemps* s) {
  EXPECT_EQ(s->NombreCours(u"6e A"), 40);
  TypeDeplacement d{1, u"ok"};
  s->Deplacer(7, TypeCreneau{2, 3}, d);
  EXPECT_EQ(d, (TypeDeplacement{211, u"ok!"}));
  // The old entry must be gone afterwards: the list that comes back replaces the caller's, it does
  // not extend it.
  std::vector<UString> LNoms = {u"ancien"};
  const uint32_t LNumeros[] = {4, 5};
  s->Lister(LNumeros, LNoms);
  EXPECT_EQ(LNoms, (std::vector<UString>{u"n4", u"n5"}));
  // An empty array must still reach the method, which then removes the two names left by the
  // previous call.
  s->Lister({}, LNoms);
  EXPECT_TRUE(LNoms.empty());
  IPtr<IErreur> LErreur;
  EXPECT_TRUE(s->Verifier(GR_Salle, LErreur));
  // Stops here on a null error, because the next check dereferences it.
  ASSERT_TRUE(LErreur);
  EXPECT_EQ(LErreur->GetMessage(), u"genre 2");
  EXPECT_EQ(s->Semaines(TDateTime(45003.5), 21.0L), (TypeSemaines{S_4, S_2}));
}

TEST(ConcentrateurDInterface, InterfaceSynthetiseeCompteeSurLeConcentrateur) {
  auto c = Nouveau<TConcentrateurEssai>(nullptr);
  IPtr<IInterface> LGarde = c;
  c->DefinirInfoServiceInvocable(InfoServiceInvocable<IServiceEmploiDuTemps>());
  // Read once LGarde and the description are in place, so that only the two queries below account
  // for the difference.
  int32_t LAvant = c->CompteurReferences();
  auto i1 = Supports<IServiceEmploiDuTemps>(LGarde);
  auto i2 = Supports<IServiceEmploiDuTemps>(LGarde);
  ASSERT_TRUE(i1);
  EXPECT_EQ(i1.get(), i2.get());
  EXPECT_EQ(c->CompteurReferences(), LAvant + 2);
  // Queries made on the synthesised interface are answered by the concentrator.
  EXPECT_EQ(Supports<IInterface>(i1).get(), LGarde.get());
  i2.reset();
  EXPECT_EQ(c->CompteurReferences(), LAvant + 1);
  // Its counting went through Invoquer 1 and 2.
  int LAjouts = 0, LRetraits = 0;
  // Index 1 adds to LAjouts; any other index selects LRetraits, but index 0 adds false, that is 0,
  // so queries are not counted as releases.
  for (const auto& a : c->Appels) (a.Indice == 1 ? LAjouts : LRetraits) += a.Indice != 0;
  EXPECT_GT(LAjouts, 0);
  EXPECT_GT(LRetraits, 0);
}

TEST(ConcentrateurDInterface, AppelArriveDansInvoquerAvecSonIndiceEtSonCadre) {
  auto c = Nouveau<TConcentrateurEssai>(nullptr);
  IPtr<IInterface> LGarde = c;
  c->DefinirInfoServiceInvocable(InfoServiceInvocable<IServiceEmploiDuTemps>());
  auto s = Supports<IServiceEmploiDuTemps>(LGarde);
  // The query above has already recorded its own calls; left in place, they would come before the
  // two calls checked here.
  c->Appels.clear();
  TypeDeplacement d;
  s->Deplacer(1, {}, d);
  s->NombreCours(u"x");
  ASSERT_EQ(c->Appels.size(), 2u);
  // The base methods take 0 to 2 and NombreCours 3, so Deplacer, declared next, is 4.
  EXPECT_EQ(c->Appels[0].Indice, 4);
  EXPECT_EQ(c->Appels[0].Interface, Identite(s.get()));
  // A procedure has no result value: the number, the slot and the record make three.
  EXPECT_EQ(c->Appels[0].NombreValeurs, 3);
  EXPECT_EQ(c->Appels[1].Indice, 3);
  EXPECT_EQ(c->Appels[1].NombreValeurs, 2);  // the result, then the class
}

TEST(ConcentrateurDInterface, DeleguerAppelAtteintLaMethodeDeLImplementation) {
  IPtr<IServiceEmploiDuTemps> LImplementation = Nouveau<TEmploiDuTempsEssai>();
  auto c = Nouveau<TConcentrateurEssai>(LImplementation.get());
  IPtr<IInterface> LGarde = c;
  c->DefinirInfoServiceInvocable(InfoServiceInvocable<IServiceEmploiDuTemps>());
  // The temporary returned by As lives until the end of the full expression, so the interface
  // stays referenced during all the calls.
  AppelerToutesLesMethodes(As<IServiceEmploiDuTemps>(LGarde).get());
}

TEST(ConcentrateurDInterface, AppelsRefuses) {
  IPtr<IServiceEmploiDuTemps> LImplementation = Nouveau<TEmploiDuTempsEssai>();
  auto c = Nouveau<TConcentrateurEssai>(nullptr);
  IPtr<IInterface> LGarde = c;
  c->DefinirInfoServiceInvocable(InfoServiceInvocable<IServiceEmploiDuTemps>());
  int32_t r = 0;
  void* LValeurs[] = {&r};
  TCadreAppel LCadre{nullptr, LValeurs, 1};
  // Three base methods and five declared ones make 7 the last index and 8 the first one refused.
  EXPECT_THROW(c->DeleguerAppel(LImplementation.get(), 8, LCadre), ERangeError);
  // The same short frame given with a foreign interface, below, raises EInvalidCast instead: the
  // implementation's interface is checked before the number of values.
  EXPECT_THROW(c->DeleguerAppel(LImplementation.get(), 3, LCadre),
               EInvalidOperation);  // 1 value of 2
  // An implementation of another interface.
  EXPECT_THROW(c->DeleguerAppel(static_cast<IAvecConteneur*>(c.get()), 3, LCadre), EInvalidCast);

  // A description that another program's interface of the same GUID would
  // give, with another number of methods.
  auto LAutre = InfoServiceInvocable<IServiceExemple>();
  // Points into the object LAutre holds, so each change of FGuid changes the description handed to
  // the concentrator.
  auto* LModifiee = dynamic_cast<TInfoServiceInvocable*>(LAutre.get());
  LModifiee->FGuid = IServiceEmploiDuTemps::IID;
  EXPECT_THROW(c->DefinirInfoServiceInvocable(LAutre), EInvalidOperation);

  // A GUID without generated code here: no synthesised interface.
  LModifiee->FGuid = TGUID::Depuis("{B2D66D01-A9D0-4FCF-8FA7-C45879D53954}");
  c->DefinirInfoServiceInvocable(LAutre);
  EXPECT_FALSE(Supports<IServiceEmploiDuTemps>(LGarde));
  EXPECT_FALSE(c->InterfaceSynthetisee());
  // Index 3 exists in the four-method description now in place, so the index is not what is
  // refused.
  EXPECT_THROW(c->DeleguerAppel(LImplementation.get(), 3, LCadre), EInvalidOperation);
}

// A whole call through bytes, as the remote invocation does it with a
// description read from the other process: in parameters encoded from the
// first to the last, out parameters and the result from the last to the
// first; values decoded on the serving side belong to its holders.
class TConcentrateurDistantEssai : public TConcentrateurDInterface {
 public:
  TConcentrateurDistantEssai(IServiceEmploiDuTemps* AService,
                             const IPtr<IInfoServiceInvocable>& AServeur)
      : TConcentrateurDInterface(true), FService(AService), FServeur(AServeur) {}

  void Invoquer(int32_t AIndice, TCadreAppel& ACadre) override {
    if (AIndice < 3) {
      TConcentrateurDInterface::Invoquer(AIndice, ACadre);
      return;
    }
    // Servir looks the same index up in its own description: both sides must list the methods in
    // the same order.
    auto* m = InfoServiceInvocable()->GetInfoMethodeDIndice(AIndice);
    // One holder for each parameter, in or out, so that k designates the same parameter in the
    // request loop and in the answer loop.
    std::vector<std::unique_ptr<TConteneurTemporaire>> LConteneurs;
    for (auto* p : m->FInfoParametres.FInfoParametres)
      LConteneurs.push_back(std::make_unique<TConteneurTemporaire>(*p, false));
    TMemoryStream LRequete;
    Formater(LRequete, [&](IFormatter* f) {
      for (int32_t k = 0; k < m->GetNombreParametres(); ++k) {
        auto* p = m->GetIEmeInfoParametre(k);
        if (!p->FModes.Contient(mpEntrant)) continue;
        // The order counts: first the other arguments this parameter depends on, then its own
        // value copied from the frame, then the encoding, which reads the holder and not the
        // frame.
        p->LireAutresParametresSurPileEx(ACadre, LConteneurs[static_cast<size_t>(k)]->get());
        p->CopierMemoireEx(p->GetAdresseValeurSurPile(ACadre),
                           (*LConteneurs[static_cast<size_t>(k)])->FAdresseValeur, false);
        p->ConteneurVersFormateurEx(LConteneurs[static_cast<size_t>(k)]->get(), f, false);
      }
    });
    TMemoryStream LReponse(Servir(AIndice, LRequete.Octets()));
    Formater(LReponse, [&](IFormatter* f) {
      // Nothing written here separates one parameter from the next, so this loop must match the
      // one that ends Servir in its direction, its test on mpSortant and its use of
      // RetourSurPlace.
      for (int32_t k = m->GetNombreParametres() - 1; k >= 0; --k) {
        auto* p = m->GetIEmeInfoParametre(k);
        if (!p->FModes.Contient(mpSortant)) continue;
        auto* c = LConteneurs[static_cast<size_t>(k)]->get();
        p->FormateurVersConteneurEx(c, f, p->RetourSurPlace());
        // The caller's variable receives the value only here; until then the answer is in the
        // holder.
        p->CopierMemoireEx(c->FAdresseValeur, p->GetAdresseValeurSurPile(ACadre), false);
      }
    });
  }

 private:
  template <class F>
  static void Formater(TMemoryStream& AFlux, F&& AAction) {
    auto f = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &AFlux);
    // Serves both to fill an empty stream and to read one built from bytes; either way the work
    // starts at the first byte.
    AFlux.SetPosition(0);
    AAction(f.get());
  }

  // The serving side, with its own description.
  std::vector<uint8_t> Servir(int32_t AIndice, const std::vector<uint8_t>& ARequete) {
    auto* m = FServeur->GetInfoMethodeDIndice(AIndice);
    std::vector<std::unique_ptr<TConteneurTemporaire>> LConteneurs;
    std::vector<void*> LValeurs;
    for (auto* p : m->FInfoParametres.FInfoParametres) {
      LConteneurs.push_back(std::make_unique<TConteneurTemporaire>(*p, true));
      // The frame is made of the addresses of the holders' values, the result's included, so
      // LConteneurs must outlive the delegated call and the encoding of the answer.
      LValeurs.push_back((*LConteneurs.back())->FAdresseValeur);
    }
    TMemoryStream LFlux(ARequete);
    Formater(LFlux, [&](IFormatter* f) {
      // Out parameters are skipped: the method finds in them whatever their new holder starts
      // with.
      for (int32_t k = 0; k < m->GetNombreParametres(); ++k)
        if (m->GetIEmeInfoParametre(k)->FModes.Contient(mpEntrant))
          m->GetIEmeInfoParametre(k)->FormateurVersConteneurEx(
              LConteneurs[static_cast<size_t>(k)]->get(), f, false);
    });
    // No interface is named, as DeleguerAppel receives its target as an argument.
    TCadreAppel LCadre{nullptr, LValeurs.data(), static_cast<int32_t>(LValeurs.size())};
    // A plain concentrator is enough to turn the frame into a method call, provided the
    // description is defined first.
    auto c = Nouveau<TConcentrateurDInterface>(true);
    c->DefinirInfoServiceInvocable(FServeur);
    c->DeleguerAppel(FService.get(), AIndice, LCadre);
    TMemoryStream LReponse;
    Formater(LReponse, [&](IFormatter* f) {
      for (int32_t k = m->GetNombreParametres() - 1; k >= 0; --k) {
        auto* p = m->GetIEmeInfoParametre(k);
        if (p->FModes.Contient(mpSortant))
          p->ConteneurVersFormateurEx(LConteneurs[static_cast<size_t>(k)]->get(), f,
                                      p->RetourSurPlace());
      }
    });
    return LReponse.Octets();
  }

  IPtr<IServiceEmploiDuTemps> FService;
  IPtr<IInfoServiceInvocable> FServeur;
};

TEST(ConcentrateurDInterface, AppelCompletParOctetsAvecUneDescriptionRelue) {
  auto LServeur = InfoServiceInvocable<IServiceEmploiDuTemps>();
  // The calling side knows the interface from the bytes the serving side sent.
  TMemoryStream LFlux;
  auto f = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LFlux);
  LServeur->Serialiser(f.get(), TFSTout::Instance());
  // The formatter that wrote the description also reads it back, so the stream has to be rewound
  // in between.
  LFlux.SetPosition(0);
  auto LRecue = Nouveau<TInfoServiceInvocable>();
  LRecue->Deserialiser(f.get(), TFSTout::Instance());
  // The bytes carry no types of this program, and without them Invoquer could not create its
  // holders.
  LRecue->LierTypesLocaux(InfoType<IPtr<IServiceEmploiDuTemps>>());

  IPtr<IServiceEmploiDuTemps> LService = Nouveau<TEmploiDuTempsEssai>();
  // Servir uses LServeur while the calling side has only LRecue, so a detail missing from the
  // bytes would break the calls.
  auto c = Nouveau<TConcentrateurDistantEssai>(LService.get(), LServeur);
  IPtr<IInterface> LGarde = c;
  c->DefinirInfoServiceInvocable(IPtr<IInfoServiceInvocable>(LRecue.get()));
  AppelerToutesLesMethodes(As<IServiceEmploiDuTemps>(LGarde).get());
}

}  // namespace
}  // namespace tessaron
