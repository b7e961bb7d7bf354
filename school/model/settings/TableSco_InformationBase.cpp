// The base's history.
#include "school/model/settings/TableSco_InformationBase.h"

#include "foundation/serialisation/InformationApplication.h"
#include "school/model/settings/HorlogeModele.h"

namespace tessaron {

// Keeps the history of operations in an index that runs from the newest date to the oldest, the
// "!" before Date making that field descending. New rows get their default date, result and
// application description here, and the search for the first operation relies on the index order
// by reading its far end.
TXiInformationBase_Base::TXiInformationBase_Base() {
  FIndexDate = CreerIndex(false, {u"!Date", u"Operation", u"ResultatOperation"});
}

void TXiInformationBase::ValeursParDefaut(TypeInformationBase& AEnregistrement) {
  // The inherited defaults come first so that the values set below prevail.
  TXiInformationBase_Base::ValeursParDefaut(AEnregistrement);
  AEnregistrement.ResultatOperation = IBR_Ok;
  AEnregistrement.Date = HeureCouranteModele();
  TypeInfoBaseApplication& LAppli = AEnregistrement.ApplicationInfo;
  if (IPtr<IInformationApplication> LInfo = GetInformationApplication()) {
    VersionDeTypeVersion(LInfo->GetVersion(), LAppli.Version);
    LAppli.IDNomProduit = LInfo->GetIDNomProduit();
    LAppli.TypeAppli = TypeApplicationInfoBase(LInfo->GetTypeApplication());
    LAppli.TitreApplication =
        LInfo->GetTexteApplication(KGenreTexteTitreApplication, KNumeroTexteTitreApplication);
  } else {
    LAppli.Version = TypeInfoBaseVersion();
    LAppli.TypeAppli = IBTA_NonDefini;
  }
  // Set outside the branches, as the country does not depend on the application information
  // service.
  LAppli.PaysDistribution = PaysDistributionInfoBase(GetPaysDistribution());
  AEnregistrement.BaseInfo = TypeInfoBaseVersion();
}

TDateTime TXiInformationBase::DatePremiereOperation() {
  // Ranks start at 1 and dates descend, so the last rank is the oldest row: with 5 rows, rank 5.
  const uint32_t LNumero = IndexDate()->NumeroDeRang(IndexDate()->NbNumeros());
  TypeInformationBase LEnregistrement;
  // A zero number or a failed read both give the zero date, so callers must not take it for a real
  // one.
  if (LNumero == 0 || !Lire(LNumero, LEnregistrement)) return TDateTime(0);
  return LEnregistrement.Date;
}

bool TXiInformationBase::EstImportAutomatique(const TypeInformationBase& AEnregistrement) {
  return AEnregistrement.Operation == IBO_ImportKIVAuto ||
         AEnregistrement.Operation == IBO_ImportQTAuto;
}

}  // namespace tessaron
