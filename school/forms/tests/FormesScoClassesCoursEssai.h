// For the tests and benchmarks of the stored forms of classes and courses:
// the journal of the services of the tests' own (each call journaled; a call
// whose name is in Echecs, or a course or relation in Refus, is refused;
// the services themselves are in FormesScoClassesCoursServicesEssai.inl,
// which includes the generated interfaces), writers of the older class and course layouts;
// and the reading of one table's section with its whole error tree.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "invocation/ProxyServiceInvocable.h"
#include "school/base/BaseXiSco.h"
#include "school/forms/structure/FormesScoClassesDisciplines.h"
#include "school/forms/tests/FormesScoEssai.h"
#include "school/forms/timetable/FormesScoCours.h"
#include "school/model/people/TableSco_RelationClassePP.h"
#include "school/model/structure/TableSco_EtablissementBase.h"
#include "school/model/structure/TableSco_MaquetteReleve.h"
#include "school/model/structure/TableSco_Niveau.h"
#include "school/model/timetable/TableSco_AnnulationCours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"

namespace tessaron::essai {

// A record written as it stands (the table's raw creation), with the next
// Ident or AIdent.
template <class T>
uint32_t InsererCC(TXiClientServeur<T>* AXi, T ARecord, uint32_t AIdent = 0) {
  ARecord.Ident = AIdent ? AIdent : AXi->IdentProchain();
  if (ARecord.Ident > AXi->DernierIdent()) AXi->SetDernierIdent(ARecord.Ident);
  return AXi->DoCreer(&ARecord);
}

struct TJournalCC {
  std::vector<std::string> Appels;
  std::set<std::string> Echecs;
  std::set<uint32_t> Refus;
  uint32_t Niveau = 0;  // given by the level initialisations
  bool Journaliser = true;
  void Noter(const std::string& s) {
    if (Journaliser) Appels.push_back(s);
    if (Echecs.contains(s.substr(0, s.find(' ')))) throw Exception(u"refusé");
  }
};

inline std::string NCC(uint64_t n) {
  return std::to_string(n);
}

// The services of FormesScoClassesCoursServicesEssai.inl, in the proxy list
// of ABase while the object lives (the unit that constructs it includes that
// file).
class TServicesClassesCoursEssai {
 public:
  explicit TServicesClassesCoursEssai(TBaseXiSco* ABase);
  ~TServicesClassesCoursEssai();
  TServicesClassesCoursEssai(const TServicesClassesCoursEssai&) = delete;
  TServicesClassesCoursEssai& operator=(const TServicesClassesCoursEssai&) = delete;

  TJournalCC J;

 private:
  TBaseXiSco* FBase;
  TListeProxiesServicesInvocables FProxies;
};

// --- Writers of the older layouts (test files only). The class writer
// stores the main teachers it is given for the class of that Ident.

class TEncodeurClasseAvant2400 : public TNetXiScoType<TypeClasse, TypeNetClasseAvant2400> {
 public:
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
  static std::vector<std::pair<uint32_t, uint32_t>>& ProfsPrincipaux() {
    static std::vector<std::pair<uint32_t, uint32_t>> v;
    return v;
  }

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    ReferencesStockeesClasse(r);
    r.push_back({.ChampIdent = u"IdentNiveau",
                 .ChampNumero = u"NumeroNiveau",
                 .Cible = &TXiNiveau::ClasseStatique()});
    r.push_back({.ChampIdent = u"IdentMaquetteReleve",
                 .ChampNumero = u"NumeroMaquetteReleve",
                 .Cible = &TXiMaquetteReleve::ClasseStatique()});
  }
  void ApresConversionVersNet(const TypeClasse& m, TypeNetClasseAvant2400& s, IPtr<IErreur>&,
                              uint32_t, int32_t) override {
    if (m.Ident >= 1 && m.Ident <= ProfsPrincipaux().size()) {
      s.IdentProfPrincipal = ProfsPrincipaux()[m.Ident - 1].first;
      s.IdentProfPrincipal2 = ProfsPrincipaux()[m.Ident - 1].second;
    }
  }
};

class TEncodeurCoursScoAvant23_0_0 : public TNetXiScoType<TypeCours, TypeNetCoursScoAvant23_0_0> {
 public:
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    ReferencesStockeesCours(r);
  }
  void ApresConversionVersNet(const TypeCours& m, TypeNetCoursScoAvant23_0_0& s, IPtr<IErreur>&,
                              uint32_t, int32_t) override {
    s.IdentKIV = m.IdentKiV;
  }
};

// A copy of ADeclaration whose current form is AEncodeur.
inline TDeclarationTableStockee DeclarationEncodeur(const TDeclarationTableStockee& ADeclaration,
                                                    TNetBase::TConstructeurNetXi AEncodeur) {
  TDeclarationTableStockee d = ADeclaration;
  d.FormeCourante = AEncodeur;
  d.FormesAnciennes.clear();
  d.ActionsPostLecture = nullptr;
  d.Convertisseurs = nullptr;
  return d;
}

// Reads one table's section through its form as declared now; the error
// tree of the read, empty when none.
inline std::string LireSectionCC(TBaseFormesScoEssai& b, const UString& ANom,
                                 const std::vector<uint8_t>& AOctets) {
  TMemoryStream LFlux(AOctets);
  auto f = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LFlux);
  try {
    b.Net->GetNetTableParNom(ANom)->Deserialiser(f.get(), nullptr);
  } catch (const EExceptionDeserializationNetDonnee& x) {
    return ArbreErreurs(x.GetResultat());
  }
  return {};
}

}  // namespace tessaron::essai
