// Formats, the formatter base with its object envelopes, serialisable objects
// and the serialisation context.
#include "foundation/serialisation/Serialisation.h"

#include <typeinfo>
#include <unordered_map>

#include "foundation/noyau/ConversionMemorisee.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "foundation/noyau/Ressources.h"
#include "foundation/objets/MetaInfoParFil.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/Ressources.h"

namespace tessaron {

// An object without IFSTout is passed over silently: nothing is written and nothing is raised. The
// format hands itself on as `this`, so when a derived format falls back here, the object still
// receives the derived format for the objects it contains.
void TFSTout::Serialiser(IInterface* AObjet, IFormatter* AFormatter) {
  if (auto o = Supports<IFSTout>(AObjet)) o->Serialiser(AFormatter, this);
}

void TFSTout::Deserialiser(IInterface* AObjet, IFormatter* AFormatter) {
  if (auto o = Supports<IFSTout>(AObjet)) o->Deserialiser(AFormatter, this);
}

TFSTout* TFSTout::Instance() {
  // A local static is initialised once even when several threads make the first call together.
  static TFSTout* LInstance = CreerNonCompte<TFSTout>(false);
  return LInstance;
}

void TFSPourTrace::Serialiser(IInterface* AObjet, IFormatter* AFormatter) {
  // The early return keeps an object that has both interfaces from being written twice.
  if (auto o = Supports<IFSPourTrace>(AObjet)) {
    o->SerialiserPourTrace(AFormatter, this);
    return;
  }
  TFSTout::Serialiser(AObjet, AFormatter);
}

TFSPourTrace* TFSPourTrace::Instance() {
  static TFSPourTrace* LInstance = CreerNonCompte<TFSPourTrace>(false);
  return LInstance;
}

void TFSJustePourTailleMemoire::Serialiser(IInterface* AObjet, IFormatter* AFormatter) {
  if (auto o = Supports<IFSJustePourTailleMemoire>(AObjet)) {
    o->SerialiserTailleMemoire(AFormatter, this);
    return;
  }
  TFSTout::Serialiser(AObjet, AFormatter);
}

void TFSJustePourTailleMemoire::Deserialiser(IInterface* AObjet, IFormatter* AFormatter) {
  // The interface is chosen by the same test as in Serialiser. The two must change together, or an
  // object would be read in another order than it was written.
  if (auto o = Supports<IFSJustePourTailleMemoire>(AObjet)) {
    o->DeserialiserTailleMemoire(AFormatter, this);
    return;
  }
  TFSTout::Deserialiser(AObjet, AFormatter);
}

TFSJustePourTailleMemoire* TFSJustePourTailleMemoire::Instance() {
  static TFSJustePourTailleMemoire* LInstance = CreerNonCompte<TFSJustePourTailleMemoire>(false);
  return LInstance;
}

void SerialiserObjet(TCustomFormatSerialisation* AFormat, IInterface* AObjet,
                     IFormatter* AFormatter) {
  // Null writes nothing at all, not even the "NIL" name that EcrireObjet writes, so the data does
  // not tell the reader that the object was absent.
  if (AObjet) AFormat->Serialiser(AObjet, AFormatter);
}

void DeserialiserObjet(TCustomFormatSerialisation* AFormat, IInterface* AObjet,
                       IFormatter* AFormatter) {
  if (AObjet) AFormat->Deserialiser(AObjet, AFormatter);
}

// ---------------------------------------------------------------------------

HRESULT TObjetSansComptage::QueryInterface(const TGUID& AGuid, void** AObjet) {
  *AObjet = nullptr;
  if (ChercherInterface(AGuid, AObjet)) return S_OK;
  *AObjet = nullptr;
  // The output is cleared again before this return because ChercherInterface is virtual and an
  // override could have stored something before it failed.
  return E_NOINTERFACE;
}

bool TObjetSansComptage::ChercherInterface(const TGUID& AGuid, void** ASortie) {
  if (AGuid != IInterface::IID) return false;
  *ASortie = static_cast<IInterface*>(this);
  // A successful lookup counts one reference for the caller, which has no effect while FCompte is
  // off.
  _AddRef();
  return true;
}

int32_t TObjetSansComptage::_AddRef() {
  // FCompteur stays 0 until counting is on, so references taken earlier are unknown to it. One of
  // those released after the switch would use up a reference taken since.
  return FCompte ? ++FCompteur : 1;
}

int32_t TObjetSansComptage::_Release() {
  if (!FCompte) return 1;
  // The remaining count is kept in a local because the member no longer exists once the object has
  // deleted itself.
  int32_t LReste = --FCompteur;
  if (LReste == 0) delete this;
  return LReste;
}

// ---------------------------------------------------------------------------

TCustomFormateur::TCustomFormateur(TypeEncodage AEncodage, bool APossedeFlux, TStream* AFlux)
    : TObjetInterfacable(false), FPossedeFlux(APossedeFlux), FFlux(AFlux), FEncodage(AEncodage) {
  // Ownership is forced on here even when APossedeFlux is false, since nobody else could free the
  // memory stream just made.
  if (!FFlux) {
    FFlux = new TMemoryStream;
    FPossedeFlux = true;
  }
}

TCustomFormateur::~TCustomFormateur() {
  if (FPossedeFlux) delete FFlux;
}

// The value is read into a local first, so that v keeps its former value when LireLongInt answers
// -1. LireCardinal and LireReal keep the same rule.
int32_t TCustomFormateur::LireInteger(int32_t& v) {
  int32_t x = 0;
  int32_t n = LireLongInt(x);
  if (n != -1) v = x;
  return n;
}

int32_t TCustomFormateur::LireCardinal(uint32_t& v) {
  uint32_t x = 0;
  int32_t n = LireLongWord(x);
  if (n != -1) v = x;
  return n;
}

int32_t TCustomFormateur::LireReal(double& v) {
  double x = 0;
  int32_t n = LireDouble(x);
  if (n != -1) v = x;
  return n;
}

namespace {
// The envelope's element of a type's name, made once: every object written
// or read names its type.
const UString& ElementNomMetaInfo() {
  static const UString LNom = u"NomMetaInfo";
  return LNom;
}
}  // namespace

// The count returned is that of the name's text; what the element markers return is ignored.
int32_t TCustomFormateur::EcrireMetaInfo(const IPtr<IMetaInfo>& AMetaInfo) {
  UString LTexte = AMetaInfo ? AMetaInfo->GetNom() : UString(u"NIL");
  if (!FSansEnveloppe) DebutElementEcriture(ElementNomMetaInfo());
  int32_t n;
  try {
    n = EcrireString(LTexte);
  } catch (...) {
    // The element is closed before the exception goes on, so that the markers stay balanced for
    // whoever catches it.
    if (!FSansEnveloppe) FinElementEcriture();
    throw;
  }
  if (!FSansEnveloppe) FinElementEcriture();
  return n;
}

namespace {
// Reads the type's name of an object into the thread's text, kept from one
// object to the next; nothing read while it is in use reads another name.
const UString& LireNomMetaInfo(IFormatter& AFormateur, bool ASansEnveloppe) {
  // The reference returned is valid until this thread's next call. LireEnveloppe is therefore done
  // with the name before it reads the content, whose nested objects overwrite it.
  if (!ASansEnveloppe) AFormateur.DebutElementLecture(ElementNomMetaInfo());
  thread_local UString LTexte;
  // Swapping with an empty string gives the buffer back, whereas clear() alone would keep its
  // capacity for the life of the thread.
  if (LTexte.capacity() > 1024) UString().swap(LTexte);  // a long name is not kept
  // Without this, a read that failed without raising could leave the previous object's name in
  // place, and an object of the wrong type would be made.
  LTexte.clear();
  AFormateur.LireString(LTexte);
  if (!ASansEnveloppe) AFormateur.FinElementLecture();
  return LTexte;
}

bool EstNil(const UString& ANom) {
  return ANom == u"NIL";
}

// Whether the formatter writes and reads types' names with the base's own
// EcrireMetaInfo and LireMetaInfo: a derived formatter that does it its own
// way looks at the meta-information's extensions, under the registry's lock.
bool NomsDeLaBase(const TCustomFormateur& AFormateur) {
  // typeid compares the exact dynamic type. A class derived from TBinaryFormatter does not match,
  // even if it overrides neither method, and takes the path that holds the lock.
  return typeid(AFormateur) == typeid(TBinaryFormatter);
}

// A new object of the type ANom designates, uncounted. The thread's lookups
// answer without the registry's lock; a name they do not know is looked up
// under it, for the error to raise.
IInterface* InstancierParNom(const UString& ANom) {
  if (IInstanciateur* i = InstanciateurParNomDuFil(ANom)) return i->Instancier();
  // The lock is held to the end of the function, so it also covers Instancier when this second
  // lookup does find the type.
  TVerrouMetaInfo LVerrou;
  auto LMetaInfo = TSingletonMetaInfo::GetMetaInfoParNom(ANom);
  if (!LMetaInfo) throw Exception(Format(RS_MetaInfoManquante, {ANom}));
  auto LInstanciateur = Supports<IInstanciateur>(LMetaInfo);
  if (!LInstanciateur) throw Exception(Format(RS_PasDInstanciateur, {LMetaInfo->GetNom()}));
  return LInstanciateur->Instancier();
}
}  // namespace

// Null stands for "NIL" only; an unknown name raises. This method does not take the registry's
// lock itself: LireClasse and LireEnveloppe take it before calling.
IPtr<IMetaInfo> TCustomFormateur::LireMetaInfo() {
  const UString& LTexte = LireNomMetaInfo(*this, FSansEnveloppe);
  if (EstNil(LTexte)) return nullptr;
  auto LMetaInfo = TSingletonMetaInfo::GetMetaInfoParNom(LTexte);
  if (!LMetaInfo) throw Exception(Format(RS_MetaInfoManquante, {LTexte}));
  return LMetaInfo;
}

int32_t TCustomFormateur::EcrireClasse(const TClasse* AClasse) {
  IPtr<IMetaInfo> LMetaInfo;
  {
    // The inner block releases the lock before the name goes to the stream; LMetaInfo keeps the
    // result beyond it.
    TVerrouMetaInfo LVerrou;
    LMetaInfo = TSingletonMetaInfo::GetMetaInfoClasse(AClasse);
  }
  return EcrireMetaInfo(LMetaInfo);
}

int32_t TCustomFormateur::LireClasse(const TClasse*& AClasse) {
  // The lock is taken before LireMetaInfo, which both reads the name and looks it up, so it is
  // held during the stream read as well.
  TVerrouMetaInfo LVerrou;
  auto LMetaInfo = LireMetaInfo();
  if (!LMetaInfo) {
    AClasse = nullptr;
    return 0;
  }
  auto LClasse = Supports<IMetaInfoClasse>(LMetaInfo);
  // The type named may exist without being a class. AClasse is assigned after this check, so it is
  // unchanged when an exception leaves.
  if (!LClasse) throw Exception(Format(RS_TypePasUneClasse, {LMetaInfo->GetNom()}));
  AClasse = LClasse->GetClasse();
  return 0;
}

// Bytes go one by one through EcrireByte, so they take whatever form the formatter gives a byte,
// and the total adds up what those calls return. A failure stops the loop with -1, but the bytes
// before it are already written. A count of zero or less returns 0.
int32_t TCustomFormateur::EcrireOctets(const void* AAdresse, int32_t ACompte) {
  const auto* p = static_cast<const uint8_t*>(AAdresse);
  int32_t LTotal = 0;
  for (int32_t i = 0; i < ACompte; ++i) {
    int32_t n = EcrireByte(p[i]);
    if (n == -1) return -1;
    LTotal += n;
  }
  return LTotal;
}

int32_t TCustomFormateur::LireOctets(void* AAdresse, int32_t ACompte) {
  auto* p = static_cast<uint8_t*>(AAdresse);
  int32_t LTotal = 0;
  for (int32_t i = 0; i < ACompte; ++i) {
    int32_t n = LireByte(p[i]);
    // The bytes read before the failure are already in the caller's buffer, which is then partly
    // filled.
    if (n == -1) return -1;
    LTotal += n;
  }
  return LTotal;
}

// Genre chooses the family and, for ordinals, Ordinal chooses the width and sign. An int16_t
// holding -2 is widened to the int64_t -2, matches otSWord, is narrowed back to -2 and goes to
// EcrireSmallInt. LireValeur must keep the same choices, since the data does not carry the type.
int32_t TCustomFormateur::EcrireValeur(const void* AAdresse, const TInfoType* AType) {
  switch (AType->Genre) {
    case tkInteger:
    case tkEnumeration:
    case tkWChar:
    case tkChar: {
      int64_t v = AType->LireOrdinal(AAdresse);
      switch (AType->Ordinal) {
        case otSByte:
          return EcrireShortInt(static_cast<int8_t>(v));
        case otUByte:
          return EcrireByte(static_cast<uint8_t>(v));
        case otSWord:
          return EcrireSmallInt(static_cast<int16_t>(v));
        case otUWord:
          return EcrireWord(static_cast<uint16_t>(v));
        case otSLong:
          return EcrireLongInt(static_cast<int32_t>(v));
        case otULong:
          return EcrireLongWord(static_cast<uint32_t>(v));
      }
      return 0;
    }
    case tkFloat:
      switch (AType->Reel) {
        case ftSingle:
          return EcrireSingle(*static_cast<const float*>(AAdresse));
        case ftDouble:
          return EcrireDouble(*static_cast<const double*>(AAdresse));
        case ftExtended:
          return EcrireExtended(*static_cast<const Extended*>(AAdresse));
        // Nothing is written for another kind of real, and LireValeur consumes nothing for it, so
        // the two stay in step.
        default:
          return 0;
      }
    case tkClass:
      return EcrireClasse(*static_cast<const TClasse* const*>(AAdresse));
    case tkInt64:
      return EcrireInt64(*static_cast<const int64_t*>(AAdresse));
    case tkUString:
      return EcrireString(*static_cast<const UString*>(AAdresse));
    default:
      throw Exception(Format(RS_EcritureTypeInconnu, {ClassName(), NomGenreType(AType->Genre)}));
  }
}

int32_t TCustomFormateur::LireValeur(void* AAdresse, const TInfoType* AType) {
  switch (AType->Genre) {
    case tkInteger:
    case tkEnumeration:
    case tkWChar:
    case tkChar: {
      int32_t n = 0;
      int64_t v = 0;
      switch (AType->Ordinal) {
        // Each case reads into a local of the exact type so that widening to v keeps the sign: the
        // byte 0xFF gives -1 here and 255 under otUByte.
        case otSByte: {
          int8_t x = 0;
          n = LireShortInt(x);
          v = x;
          break;
        }
        case otUByte: {
          uint8_t x = 0;
          n = LireByte(x);
          v = x;
          break;
        }
        case otSWord: {
          int16_t x = 0;
          n = LireSmallInt(x);
          v = x;
          break;
        }
        case otUWord: {
          uint16_t x = 0;
          n = LireWord(x);
          v = x;
          break;
        }
        case otSLong: {
          int32_t x = 0;
          n = LireLongInt(x);
          v = x;
          break;
        }
        case otULong: {
          uint32_t x = 0;
          n = LireLongWord(x);
          v = x;
          break;
        }
      }
      // After a failed read the destination keeps its former value.
      if (n != -1) AType->EcrireOrdinal(AAdresse, v);
      return n;
    }
    case tkFloat:
      switch (AType->Reel) {
        case ftSingle:
          return LireSingle(*static_cast<float*>(AAdresse));
        case ftDouble:
          return LireDouble(*static_cast<double*>(AAdresse));
        case ftExtended:
          return LireExtended(*static_cast<Extended*>(AAdresse));
        default:
          return 0;
      }
    case tkClass:
      return LireClasse(*static_cast<const TClasse**>(AAdresse));
    case tkInt64:
      return LireInt64(*static_cast<int64_t*>(AAdresse));
    case tkUString: {
      auto* s = static_cast<UString*>(AAdresse);
      // Unlike the ordinals, the former text is gone even if the read then fails.
      s->clear();
      return LireString(*s);
    }
    default:
      throw Exception(Format(RS_LectureTypeInconnu, {ClassName(), NomGenreType(AType->Genre)}));
  }
}

int32_t TCustomFormateur::EcrireObjet(IInterface* AObjet, TCustomFormatSerialisation* AFormat) {
  if (!FSansEnveloppe) DebutElementEcriture(u"Objet");
  int32_t n = 0;
  if (!AObjet) {
    // A null object is its name "NIL" with no content after it; LireEnveloppe returns null for it
    // without calling the format.
    n = EcrireMetaInfo(nullptr);
  } else {
    auto LAvecMetaInfo = Supports<IAvecMetaInfoClasse>(AObjet);
    // Without meta-information there is no name to write, and a reader could not know which type
    // to create.
    if (!LAvecMetaInfo) throw Exception(Charger(RS_PasIAvecMetaInfoClasse));
    IPtr<IMetaInfo> LMetaInfo;
    if (NomsDeLaBase(*this)) {
      // A name never changes: it is written once the lock is left.
      {
        TVerrouMetaInfo LVerrou;
        LMetaInfo = LAvecMetaInfo->GetMetaInfoClasse();
      }
      n = EcrireMetaInfo(LMetaInfo);
    } else {
      // The lock stays held during EcrireMetaInfo because a formatter with its own version may
      // look at the meta-information's extensions.
      TVerrouMetaInfo LVerrou;
      LMetaInfo = LAvecMetaInfo->GetMetaInfoClasse();
      n = EcrireMetaInfo(LMetaInfo);
    }
    // Both branches have left their lock by now. The content may call EcrireObjet again for the
    // objects it contains.
    AFormat->Serialiser(AObjet, this);
  }
  if (!FSansEnveloppe) FinElementEcriture();
  return n;
}

int32_t TCustomFormateur::EcrireObjetClasse(IInterface* AObjet,
                                            TCustomFormatSerialisation* AFormat) {
  // The envelope is the same as EcrireObjet's; the difference lies on the reading side, in who
  // owns the result.
  return EcrireObjet(AObjet, AFormat);
}

namespace {
// Counts one more envelope being read for its scope, whatever way it is left.
class TNiveauEnveloppe {
 public:
  explicit TNiveauEnveloppe(int32_t& AProfondeur) : FProfondeur(AProfondeur) {
    // The test comes before the increment because a constructor that throws never runs its
    // destructor, and the count would stay one too high. The outermost envelope sees 0 and the
    // 256th nested one sees 255, which passes; the 257th sees 256 and raises.
    if (FProfondeur >= TCustomFormateur::KProfondeurMaxObjets)
      throw EReadError(Charger(RS_ErreurLectureFlux));
    ++FProfondeur;
  }
  ~TNiveauEnveloppe() { --FProfondeur; }
  TNiveauEnveloppe(const TNiveauEnveloppe&) = delete;
  TNiveauEnveloppe& operator=(const TNiveauEnveloppe&) = delete;

 private:
  int32_t& FProfondeur;
};
}  // namespace

// Reads the name, creates the object, then has the format fill it. The object must exist before
// its content is read, since it reads that content itself.
IInterface* TCustomFormateur::LireEnveloppe(TCustomFormatSerialisation* AFormat) {
  // Each envelope read inside another's content recurses: a stream cannot
  // nest them deeper than the limit.
  TNiveauEnveloppe LNiveau(FProfondeurObjets);
  if (!FSansEnveloppe) DebutElementLecture(u"Objet");
  IInterface* LObjet = nullptr;
  if (NomsDeLaBase(*this)) {
    const UString& LNom = LireNomMetaInfo(*this, FSansEnveloppe);
    if (!EstNil(LNom)) LObjet = InstancierParNom(LNom);
  } else {
    // The lock covers the name, the lookup and the creation, and is released at the end of this
    // block, before the content is read.
    TVerrouMetaInfo LVerrou;
    auto LMetaInfo = LireMetaInfo();
    if (LMetaInfo) {
      auto LInstanciateur = Supports<IInstanciateur>(LMetaInfo);
      if (!LInstanciateur) throw Exception(Format(RS_PasDInstanciateur, {LMetaInfo->GetNom()}));
      LObjet = LInstanciateur->Instancier();
    }
  }
  if (LObjet) {
    // Held while its content is read, so that a failure frees it.
    IPtr<IInterface> LGarde(LObjet);
    auto* LCompte = ConversionMemorisee<TObjetInterfacable>(LObjet);
    try {
      AFormat->Deserialiser(LObjet, this);
    } catch (...) {
      if (LCompte) {
        // The object is handed over to counting while the guard still holds its reference, so the
        // guard's release during unwinding is the one that frees it.
        LCompte->Liberer();
      } else if (auto* LSansComptage = dynamic_cast<TObjetSansComptage*>(LObjet)) {
        // This object is not counting, so the guard's release would not free it. The guard lets go
        // first, so that it does not touch the object after the explicit delete.
        LGarde.Detacher();
        delete LSansComptage;
      }
      throw;
    }
    // Success: the guard's reference is given back without freeing the object.
    LGarde.Detacher();
    // Detacher drops the guard's pointer without lowering the count, so it is lowered here. An
    // object without counting has nothing to give back.
    if (LCompte) LCompte->RelacherSansDetruire();
  }
  if (!FSansEnveloppe) FinElementLecture();
  return LObjet;
}

IPtr<IInterface> TCustomFormateur::LireInterface(TCustomFormatSerialisation* AFormat) {
  // The order below matters. With CompterReferences called first, r takes the count from 0 to 1
  // and the last release brings it to 0 and deletes. Called after r, the count would still be 0,
  // the release would make it -1, and the object would never be freed.
  IInterface* LObjet = LireEnveloppe(AFormat);
  // Held by interface only: reference counting frees it.
  if (auto* o = ConversionMemorisee<TObjetSansComptage>(LObjet)) o->CompterReferences();
  IPtr<IInterface> r(LObjet);
  // Called once r holds the object, so that a reference already exists when freeing on the last
  // release is turned on.
  if (auto* o = ConversionMemorisee<TObjetInterfacable>(LObjet)) o->Liberer();
  return r;
}

IInterface* TCustomFormateur::LireObjet(TCustomFormatSerialisation* AFormat) {
  // Neither of LireInterface's hand-overs to counting is done here, so the caller has to free the
  // object.
  return LireEnveloppe(AFormat);
}

// ---------------------------------------------------------------------------

IPtr<IMetaInfoClasse> TObjetSerialisable::GetMetaInfoClasse() {
  return DeclarerMetaInfoClasse(Classe());
}

void TObjetSerialisable::DeclarerInstanciateursClasse(const TClasse& AClasse,
                                                      IInterface* AMetaInfo) {
  auto LMetaInfo = As<IMetaInfo>(AMetaInfo);
  // This is the entry that LireEnveloppe and InstancierParNom look for when they create an object
  // from its name.
  LMetaInfo->AjouterInterface(IInstanciateur::IID,
                              Nouveau<TInstanciateurObjetSerialisable>(&AClasse));
  LMetaInfo->AjouterInterface(IInstanciateurObjetSerialisable::IID,
                              Nouveau<TInstanciateurObjetSerialisable>(&AClasse));
}

IPtr<IMetaInfoClasse> TObjetSerialisable::DeclarerMetaInfoClasse(const TClasse& AClasse) {
  // Each thread keeps the classes it declared: every object written asks for
  // its class's. A class's meta-information, once declared with its
  // instanciators, stays while the registry does not change.
  struct TClassesDuFil {
    uint64_t Generation = 0;
    // Keys and values are plain pointers that hold no reference. They are valid only for the
    // generation they were stored under, hence the clearing below.
    std::unordered_map<const TClasse*, IMetaInfoClasse*> Classes;
  };
  thread_local TClassesDuFil LFil;
  // Suppose the registry is at 5 and declaring a class moves it to 6. That first call keeps
  // nothing; the second clears the map, notes 6, finds the instanciators present and keeps the
  // pointer; the third is answered from the map.
  if (const uint64_t g = GenerationMetaInfo(); g != LFil.Generation) {
    LFil.Classes.clear();
    LFil.Generation = g;
  }
  if (auto it = LFil.Classes.find(&AClasse); it != LFil.Classes.end())
    return IPtr<IMetaInfoClasse>(it->second);
  auto LMetaInfo = TSingletonMetaInfo::GetMetaInfoClasse(&AClasse);
  // The first test avoids attaching the instanciators again when another thread or an earlier call
  // has done it; the second allows for a class that has no function to declare them.
  if (!Supports<IInstanciateur>(LMetaInfo) && AClasse.DeclarerInstanciateurs)
    AClasse.DeclarerInstanciateurs(AClasse, LMetaInfo.get());
  // Not kept when the registry changed meanwhile, this declaration included.
  if (LMetaInfo && GenerationMetaInfo() == LFil.Generation)
    LFil.Classes.emplace(&AClasse, LMetaInfo.get());
  return LMetaInfo;
}

// A content that begins with this must be read with LireOctetVersion first, or every later value
// would be read out of place.
void TObjetSerialisable::EcrireOctetVersion(IFormatter* AFormatter) {
  AFormatter->EcrireBooleen(false);
}

void TObjetSerialisable::LireOctetVersion(IFormatter* AFormatter) {
  // The value read is dropped without a check, so a content starting with true is accepted too.
  bool LIgnore = false;
  AFormatter->LireBooleen(LIgnore);
}

// ---------------------------------------------------------------------------

TObjetInterfacable* TContexteSerialisation::GetObjet(const UString& ACle) {
  // find is used rather than operator[], which would insert a null entry for a missing key.
  auto it = FObjets.find(ACle);
  if (it == FObjets.end()) throw EListError(u"Item not found");
  return it->second;
}

// The map holds a plain pointer, so an object must have its key removed, by passing null, before
// it is destroyed. Removing an absent key does nothing.
void TContexteSerialisation::SetObjet(const UString& ACle, TObjetInterfacable* AObjet) {
  if (AObjet)
    FObjets[ACle] = AObjet;
  else
    FObjets.erase(ACle);
}

IPtr<IInterface> TContexteSerialisation::GetInterface(const UString& ACle) {
  auto it = FInterfaces.find(ACle);
  if (it == FInterfaces.end()) throw EListError(u"Item not found");
  // The caller gets its own counted reference, which stays valid if the key is later replaced or
  // removed.
  return it->second;
}

// This map is separate from the one of SetObjet, so the same key can name an object and an
// interface at once. Replacing or removing an entry releases the context's reference to the former
// interface.
void TContexteSerialisation::SetInterface(const UString& ACle, const IPtr<IInterface>& AInterface) {
  if (AInterface)
    FInterfaces[ACle] = AInterface;
  else
    FInterfaces.erase(ACle);
}

}  // namespace tessaron
