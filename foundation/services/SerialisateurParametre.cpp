// The default serialiser of a type.
#include "foundation/services/SerialisateurParametre.h"

#include <utility>

namespace tessaron {

IPtr<ISerialisateurParametre> CreerSerialisateurParametre(const TInfoType* AType) {
  if (!AType) return nullptr;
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
      switch (AType->Ordinal) {
        case otSByte:
        case otUByte: return Raw(1);
        case otSWord:
        case otUWord: return Raw(2);
        case otSLong:
        case otULong: return Raw(4);
      }
      return nullptr;
    case tkFloat:
      switch (AType->Reel) {
        case ftSingle: return Raw(4);
        case ftDouble: return Raw(8);
        case ftExtended: return Raw(10);
        case ftComp:
        case ftCurr: return Raw(8);
      }
      return nullptr;
    case tkSet:
      return Raw(static_cast<int32_t>(AType->Taille32));
    case tkClass:
      return Lie(Nouveau<TSerialisateurParametreObject>());
    case tkWString:
      return Lie(Nouveau<TSerialisateurParametreWideString>());
    case tkArray: {
      if (!AType->TypeElement) return Raw(static_cast<int32_t>(AType->Taille32));
      auto s = Nouveau<TSerialisateurParametreTableauTailleFixe>();
      s->FNombreElements = static_cast<int32_t>(AType->NombreElements);
      s->SetSerialisateurElement(CreerSerialisateurParametre(AType->TypeElement));
      s->LierTypeLocal(AType);
      return s;
    }
    case tkRecord: {
      if (AType == InfoType<TGUID>()) return Raw(16);
      if (AType->Nom == u"TypeQuantiteViolation") return Raw(static_cast<int32_t>(AType->Taille32));
      auto s = Nouveau<TSerialisateurParametreRecord>();
      s->FTaille = static_cast<int32_t>(AType->Taille32);
      for (const auto& c : AType->Champs) {
        auto* i = s->FInfoChamps[s->FInfoChamps.CreerInfoParametres(1)];
        i->FNom = c.Nom;
        i->FOffset = static_cast<int32_t>(c.Offset32);
        i->FOffsetLocal = c.OffsetCpp;
        i->FType = c.Type;
        i->FSerialisateur = CreerSerialisateurParametre(c.Type);
      }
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

}  // namespace tessaron
