// The default serialiser of a type, and the comparison of a parameter
// description read from another process with this program's own.
#include "foundation/services/SerialisateurParametre.h"

#include <typeinfo>
#include <utility>

#include "foundation/noyau/Exceptions.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/services/SerialisateurParametreOutils.h"

namespace tessaron {

namespace {

// The serialised form of a serialiser (its class and its fields).
std::vector<uint8_t> OctetsSerialisateurCompare(ISerialisateurParametre* ASerialisateur) {
  // Comparing written bytes covers the class and its fields in one test, so no serialiser class
  // needs an equality of its own.
  TMemoryStream LFlux;
  auto f = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LFlux);
  f->EcrireObjet(Identite(ASerialisateur), TFSTout::Instance());
  return LFlux.Octets();
}

// Records and arrays written otherwise by the same class: their own fields
// must be equal, their parts are compared in turn.
bool ComparerPartiesRecues(TSerialisateurParametre& ALocal, TSerialisateurParametre& ARecu,
                           const TypeListeInfoParametresServiceInvocable& AParametres,
                           TypeSerialisateursAdoptes& AAdoptes) {
  // The static casts of ALocal below rely on the caller having checked that both objects have
  // exactly the same class.
  if (auto* r = dynamic_cast<TSerialisateurParametreRecord*>(&ARecu)) {
    auto& l = static_cast<TSerialisateurParametreRecord&>(ALocal);
    // Equal field counts are checked before the loop, which indexes both lists with the same k.
    if (r->FTaille != l.FTaille || r->FInfoChamps.Nombre() != l.FInfoChamps.Nombre()) return false;
    // Each pair of fields goes back through ComparerParametreRecu, so a serialiser nested in a
    // record can be adopted too. Adoptions recorded before a later field fails stay in AAdoptes,
    // which is why the list is usable only when the whole comparison answers true.
    for (int32_t k = 0; k < l.FInfoChamps.Nombre(); ++k)
      if (!ComparerParametreRecu(*l.FInfoChamps[k], *r->FInfoChamps[k], AParametres, AAdoptes))
        return false;
    return true;
  }
  // A serialiser that is neither a record nor an array has no parts to compare: since its bytes
  // already differed, it does not match.
  auto* t = dynamic_cast<TSerialisateurParametreTableau*>(&ARecu);
  if (!t) return false;
  // Only fixed-size arrays carry a count of their own. For the other arrays the comparison rests
  // on the element description alone.
  if (auto* f = dynamic_cast<TSerialisateurParametreTableauTailleFixe*>(t);
      f && f->FNombreElements !=
               static_cast<TSerialisateurParametreTableauTailleFixe&>(ALocal).FNombreElements)
    return false;
  return ComparerParametreRecu(*static_cast<TSerialisateurParametreTableau&>(ALocal).InfoElement(),
                               *t->InfoElement(), AParametres, AAdoptes);
}

}  // namespace

// Works down the type: records and arrays call this function again for their fields and elements.
// The result may be nil, for a nil type or a kind without serialiser, so callers have to handle
// that.
IPtr<ISerialisateurParametre> CreerSerialisateurParametre(const TInfoType* AType) {
  if (!AType) return nullptr;
  // A raw serialiser receives its size and its type through its constructor, whereas the
  // serialisers passed to Lie are bound after construction by LierTypeLocal, which may refuse the
  // type.
  auto Raw = [&](int32_t ATaille) {
    return IPtr<ISerialisateurParametre>(Nouveau<TSerialisateurParametreRaw>(ATaille, AType));
  };
  auto Lie = [&](IPtr<TSerialisateurParametre> ASerialisateur) {
    ASerialisateur->LierTypeLocal(AType);
    return IPtr<ISerialisateurParametre>(std::move(ASerialisateur));
  };
  switch (AType->Genre) {
    case tkInteger:
    case tkChar:
    case tkEnumeration:
    case tkWChar:
      // Only the width matters here, not the sign: otSByte and otUByte both give a one-byte block.
      switch (AType->Ordinal) {
        case otSByte:
        case otUByte:
          return Raw(1);
        case otSWord:
        case otUWord:
          return Raw(2);
        case otSLong:
        case otULong:
          return Raw(4);
      }
      return nullptr;
    case tkFloat:
      switch (AType->Reel) {
        case ftSingle:
          return Raw(4);
        case ftDouble:
          return Raw(8);
        case ftExtended:
          return Raw(10);
        case ftComp:
        case ftCurr:
          return Raw(8);
      }
      return nullptr;
    case tkSet:
      return Raw(static_cast<int32_t>(AType->Taille32));
    case tkClass:
      return Lie(Nouveau<TSerialisateurParametreObject>());
    case tkWString:
      return Lie(Nouveau<TSerialisateurParametreWideString>());
    case tkArray: {
      // An array described without an element type cannot be walked, so it is carried as one block
      // of its described size.
      if (!AType->TypeElement) return Raw(static_cast<int32_t>(AType->Taille32));
      auto s = Nouveau<TSerialisateurParametreTableauTailleFixe>();
      // The count has to be set before LierTypeLocal, which raises EInvalidCast when it differs
      // from the type's own count.
      s->FNombreElements = static_cast<int32_t>(AType->NombreElements);
      s->SetSerialisateurElement(CreerSerialisateurParametre(AType->TypeElement));
      s->LierTypeLocal(AType);
      return s;
    }
    case tkRecord: {
      // A GUID is carried as one 16-byte block instead of field by field. This test must stay
      // ahead of the general record case, which would otherwise describe its fields.
      if (AType == InfoType<TGUID>()) return Raw(16);
      // This record is recognised by its name and also carried as a single block, so renaming the
      // type would change how it is written.
      if (AType->Nom == u"TypeQuantiteViolation") return Raw(static_cast<int32_t>(AType->Taille32));
      auto s = Nouveau<TSerialisateurParametreRecord>();
      s->FTaille = static_cast<int32_t>(AType->Taille32);
      s->FInfoChamps.FInfoParametres.reserve(AType->Champs.size());
      for (const auto& c : AType->Champs) {
        // CreerInfoParametres gives the index of the entry it adds, which is used at once to reach
        // the new description.
        auto* i = s->FInfoChamps[s->FInfoChamps.CreerInfoParametres(1)];
        i->FNom = c.Nom;
        // Two offsets are kept for a field: FOffset from the 32-bit layout, which
        // ComparerParametreRecu compares with the received one, and FOffsetLocal from this
        // program's C++ layout, which is not compared.
        i->FOffset = static_cast<int32_t>(c.Offset32);
        i->FOffsetLocal = c.OffsetCpp;
        i->FType = c.Type;
        // A field whose type has no serialiser gets nil here and still keeps its place in the
        // list, so field counts and positions remain comparable.
        i->FSerialisateur = CreerSerialisateurParametre(c.Type);
      }
      // Binding comes last, once every field is described, because it also concerns the
      // sub-parameters.
      s->LierTypeLocal(AType);
      return s;
    }
    case tkInterface:
      return Lie(Nouveau<TSerialisateurParametreInterface>(AType->GuidInterface));
    case tkInt64:
      return Raw(8);
    case tkDynArray: {
      if (!AType->TypeElement) return nullptr;
      auto s = Nouveau<TSerialisateurParametreTableauDynamique>();
      auto LElement = CreerSerialisateurParametre(AType->TypeElement);
      // An element kind without serialiser falls back to a raw block of its 32-bit size, created
      // without a type; the array is bound to AType just after.
      if (!LElement)
        LElement = IPtr<ISerialisateurParametre>(Nouveau<TSerialisateurParametreRaw>(
            static_cast<int32_t>(AType->TypeElement->Taille32), nullptr));
      s->SetSerialisateurElement(LElement);
      s->LierTypeLocal(AType);
      return s;
    }
    case tkUString:
      return Lie(Nouveau<TSerialisateurParametreString>());
    default:
      return nullptr;
  }
}

bool ComparerParametreRecu(TInfoParametreServiceInvocable& ALocale,
                           const TInfoParametreServiceInvocable& ARecue,
                           const TypeListeInfoParametresServiceInvocable& AParametres,
                           TypeSerialisateursAdoptes& AAdoptes) {
  // The local C++ offset and the local type are left out of this test: they belong to one program
  // and may differ between two processes that agree on the parameter.
  if (ARecue.FNom != ALocale.FNom || ARecue.FOffset != ALocale.FOffset ||
      !(ARecue.FModes == ALocale.FModes) ||
      ARecue.FNePasLibererLaValeur != ALocale.FNePasLibererLaValeur ||
      ARecue.FPlusieursParametres != ALocale.FPlusieursParametres)
    return false;
  // Two descriptions without serialiser match; a serialiser on one side only is a difference.
  if (!ARecue.FSerialisateur || !ALocale.FSerialisateur)
    return !ARecue.FSerialisateur && !ALocale.FSerialisateur;
  // Identical bytes settle the whole subtree at once, with nothing to adopt.
  if (OctetsSerialisateurCompare(ARecue.FSerialisateur.get()) ==
      OctetsSerialisateurCompare(ALocale.FSerialisateur.get()))
    return true;
  // Past this point the serialisers' own class is needed, so one that does not derive from
  // TSerialisateurParametre counts as a mismatch.
  TSerialisateurParametre* r = outils_serialisateurs::Objet(ARecue.FSerialisateur);
  TSerialisateurParametre* l = outils_serialisateurs::Objet(ALocale.FSerialisateur);
  if (!r || !l) return false;
  // The exact class decides the path: the same class with other bytes can only be reconciled
  // through its parts, while a different class has to ask to replace the local one.
  if (typeid(*r) == typeid(*l)) return ComparerPartiesRecues(*l, *r, AParametres, AAdoptes);
  // A type that does not suit the received serialiser is an ordinary mismatch here and gives
  // false; other exceptions reach the caller.
  try {
    if (!r->LierALaPlaceDe(ALocale, AParametres)) return false;
  } catch (const EInvalidCast&) {
    return false;
  }
  // The replacement is recorded, not made: ALocale keeps its serialiser until the caller applies
  // the list. The entry holds a counted reference, so the received serialiser outlives its
  // description, but ALocale is a plain pointer and must stay valid until then.
  AAdoptes.emplace_back(&ALocale, ARecue.FSerialisateur);
  return true;
}

}  // namespace tessaron
