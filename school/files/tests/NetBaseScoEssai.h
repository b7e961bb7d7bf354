// The school's file base over the sections layout of the tests (read as
// the timetable product) through the school instanciator, and a school
// file base whose program version the tests choose; for the tests and
// benchmarks of the school base's files.
#pragma once

#include "essais/SectionsEssai.h"
#include "school/files/InstanciateurBase.h"
#include "school/files/NetBaseSco.h"

namespace tessaron::essai {

// The sections layout of the tests, read as the school's timetable product.
class TNetFormatterScoEssai : public TNetFormatterSections {
 public:
  TS_CLASSE(TNetFormatterScoEssai, TNetFormatterSections)
  using TNetFormatterSections::TNetFormatterSections;
  static TypeProduitCorvalis GetProduit() { return PCV_NEBRIX; }
  int32_t LireVersion(TypeVersion& AVersion, TypeProduitCorvalis& AProduit) override {
    const int32_t r = TNetFormatterSections::LireVersion(AVersion, AProduit);
    AProduit = GetProduit();
    return r;
  }
};

class TListeScoEssai : public TListeNetFormatterClass {
 public:
  TS_CLASSE(TListeScoEssai, TListeNetFormatterClass)
 protected:
  void DeclarerFormatters() override {
    FFormatterCourant = ClasseNetFormatter<TNetFormatterScoEssai>();
    FFormatters = {ClasseNetFormatter<TNetFormatterScoEssai>()};
  }
};

// The school instanciator with the layout of the tests; no patchers,
// nothing served.
class TInstanciateurScoEssai : public TCustomInstanciateurBaseNebrix {
 public:
  TS_CLASSE(TInstanciateurScoEssai, TCustomInstanciateurBaseNebrix)
  TInstanciateurScoEssai() : TCustomInstanciateurBaseNebrix(false) {}
  void Instancier(uint32_t, TBaseXi*&, IPtr<TNetBase>&) override {
    throw EInvalidOperation(u"non");
  }

 protected:
  IPtr<IListeNetFormatterClass> CreerListeFormatters() override {
    return Nouveau<TListeScoEssai>();
  }
  IPtr<ICiblePublicationBase> GetCiblePublication() override { return nullptr; }
  bool AvecPatcheurs() override { return false; }
};

class TNetBaseScoVersionEssai : public TNetBaseSco {
 public:
  TS_CLASSE(TNetBaseScoVersionEssai, TNetBaseSco)
  using TNetBaseSco::GetVersionProgramme;
  using TNetBaseSco::TNetBaseSco;
  static TypeVersion& Programme() {
    static TypeVersion v{24, 0, 5, 20};
    return v;
  }
  void GetVersionProgramme(TypeVersion& AVersion) override { AVersion = Programme(); }
};

}  // namespace tessaron::essai
