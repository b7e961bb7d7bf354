// The results that services raise or return: processing cancelled with or
// without counting an error, insufficient rights, refused deletions and
// modifications, and the partial results of operations on arrays of
// articles. Each gives its message, whether it counts as a failure
// (EstErreur) and whether it cancels the processing (EstAnnulation).
#pragma once

#include <cstdint>

#include "database/NetResultat.h"
#include "service/base/ResultatOperationTableau.h"

namespace tessaron {

// Implemented by the results that report missing rights.
struct IResultatDroitsInsuffisant : public virtual IInterface {
  TS_INTERFACE(IResultatDroitsInsuffisant, "{CFEC5AD5-A0C1-4902-93B7-CBCD2F51D278}");
};

class TResultatBaseAnnulationTraitementAvecErreur : public TResultatBase {
 public:
  TS_CLASSE(TResultatBaseAnnulationTraitementAvecErreur, TResultatBase)
  explicit TResultatBaseAnnulationTraitementAvecErreur(bool = true) : TResultatBase(true) {}
  UString GetMessage() override;
  bool EstAnnulation() override { return true; }
};

// A cancellation counted among the successes.
class TResultatBaseAnnulationTraitementSansErreur : public TResultat {
 public:
  TS_CLASSE(TResultatBaseAnnulationTraitementSansErreur, TResultat)
  explicit TResultatBaseAnnulationTraitementSansErreur(bool = true) : TResultat(true) {}
  UString GetMessage() override;
  bool EstAnnulation() override { return true; }
};

class TResultatBaseDroitsInsuffisants : public TResultatBaseAnnulationTraitementAvecErreur,
                                        public virtual IResultatDroitsInsuffisant {
 public:
  TS_CLASSE(TResultatBaseDroitsInsuffisants, TResultatBaseAnnulationTraitementAvecErreur)
  TS_INTERFACES(IResultatDroitsInsuffisant)
  explicit TResultatBaseDroitsInsuffisants(bool = true) {}
  UString GetMessage() override;
};

class TResultatBaseSuppressionElementImpossible : public TResultatBase {
 public:
  TS_CLASSE(TResultatBaseSuppressionElementImpossible, TResultatBase)
  explicit TResultatBaseSuppressionElementImpossible(bool = true) : TResultatBase(true) {}
  UString GetMessage() override;
};

class TResultatBaseModificationElementImpossible : public TResultatBase {
 public:
  TS_CLASSE(TResultatBaseModificationElementImpossible, TResultatBase)
  explicit TResultatBaseModificationElementImpossible(bool = true) : TResultatBase(true) {}
  UString GetMessage() override;
};

class TResultatBaseModificationElementParDefautImpossible : public TResultatBase {
 public:
  TS_CLASSE(TResultatBaseModificationElementParDefautImpossible, TResultatBase)
  explicit TResultatBaseModificationElementParDefautImpossible(bool = true) : TResultatBase(true) {}
  UString GetMessage() override;
};

class TResultatLettreOriginaleInexistante : public TResultatBase {
 public:
  TS_CLASSE(TResultatLettreOriginaleInexistante, TResultatBase)
  explicit TResultatLettreOriginaleInexistante(bool = true) : TResultatBase(true) {}
  UString GetMessage() override;
};

class TResultatRepertoireLettresOriginalesInexistant : public TResultatBase {
 public:
  TS_CLASSE(TResultatRepertoireLettresOriginalesInexistant, TResultatBase)
  explicit TResultatRepertoireLettresOriginalesInexistant(bool = true) : TResultatBase(true) {}
  UString GetMessage() override;
};

class TResultatBaseLoginDejaUtilise : public TResultatBase {
 public:
  TS_CLASSE(TResultatBaseLoginDejaUtilise, TResultatBase)
  explicit TResultatBaseLoginDejaUtilise(bool = true) : TResultatBase(true) {}
  UString GetMessage() override;
};

// Reported, not counted as a failure.
class TResultatErreurFichierPhoto : public TResultat {
 public:
  TS_CLASSE(TResultatErreurFichierPhoto, TResultat)
  explicit TResultatErreurFichierPhoto(bool = true) : TResultat(true) {}
  UString GetMessage() override;
};

class TResultatBaseSuppressionTableauPartielle : public TResultatOperationTableau {
 public:
  TS_CLASSE(TResultatBaseSuppressionTableauPartielle, TResultatOperationTableau)
  explicit TResultatBaseSuppressionTableauPartielle(bool = true) {}
  UString GetMessage() override;
};

class TResultatBaseModificationTableauPartielle : public TResultatOperationTableau {
 public:
  TS_CLASSE(TResultatBaseModificationTableauPartielle, TResultatOperationTableau)
  explicit TResultatBaseModificationTableauPartielle(bool = true) {}
  UString GetMessage() override;
};

class TResultatBaseCreationTableauPartielle : public TResultatOperationTableau {
 public:
  TS_CLASSE(TResultatBaseCreationTableauPartielle, TResultatOperationTableau)
  explicit TResultatBaseCreationTableauPartielle(bool = true) {}
  UString GetMessage() override;
};

// New partial-array results holding ANombre articles.
IPtr<IResultat> CreerResultatSuppressionTableauPartielle(int32_t ANombre);
IPtr<IResultat> CreerResultatModificationTableauPartielle(int32_t ANombre);
IPtr<IResultat> CreerResultatCreationTableauPartielle(int32_t ANombre);

}  // namespace tessaron
