// Two small services of a base, one instance of each per base, that never
// open a transaction of their own: TServiceInfosDemandeRemplacement keeps
// the teachers asked to replace a cancelled course in a week;
// TServiceModificationRessource keeps, per resource and kind of timetable,
// the day its timetable last changed in each week ("today": the model's
// local date, HorlogeModele.h), and TGestionModificationRessource is the
// buffer that gathers the marks of a base during a long processing and
// writes them once, at the outermost release. Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>

#include "school/interfaces/timetable/ServiceSco_InfosDemandeRemplacement.h"
#include "school/interfaces/timetable/ServiceSco_ModificationRessource.h"
#include "service/base/ServiceNebrix.h"
#include "valeurs/Type_RessourceEx.h"

namespace tessaron {

class TBaseXiSco;

class TServiceInfosDemandeRemplacement : public TServiceNebrix,
                                         public virtual IServiceInfosDemandeRemplacement {
 public:
  TS_CLASSE(TServiceInfosDemandeRemplacement, TServiceNebrix)
  TS_INTERFACES(IServiceInfosDemandeRemplacement)
  TServiceInfosDemandeRemplacement(TListeProxiesServicesInvocables* AListe, TNetBase* ANetBase,
                                   TBaseXiSco* ABase);

  void Creer(uint32_t ANumeroAnnulation, uint32_t ASemaineRemplacement, uint32_t ANumeroProfesseur,
             bool AEstProfesseurExclu, uint32_t ANumeroLettreEnvoyee,
             uint32_t& ANumeroCree) override;
  void CreerSurModele(TypeInfosDemandeRemplacement& AInfos, uint32_t& ANumeroCree) override;
  void ModifierSurModele(uint32_t ANumero, TypeInfosDemandeRemplacement& AInfos) override;
  void ModifierSinonCreerSurModele(uint32_t ANumero, TypeInfosDemandeRemplacement& AInfos,
                                   uint32_t& ANumeroCree) override;
  void ModifierEstProfesseurExclu(uint32_t ANumero, bool AEstProfesseurExclu) override;
  void ModifierLettreEnvoyee(uint32_t ANumero, uint32_t ANumeroLettreEnvoyee) override;
  IPtr<IResultat> ModifierLettreEnvoyeeTableau(std::span<const uint32_t> ATableau,
                                               uint32_t ANumeroLettreEnvoyee,
                                               const TypeOptionOperationTableau& AOption) override;
  void Supprimer(uint32_t ANumero) override;
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableau,
                                   const TypeOptionOperationTableau& AOption) override;

 protected:
  void DeclarerProxies() override;

 private:
  TBaseXiSco* FBase;
};

class TServiceModificationRessource;

// The buffer of the marks of one base: per kind of timetable, the weeks of
// each resource (the union of the marks). Created on the first buffering
// request of the base and registered in it, which frees it; buffered while
// both dictionaries exist.
class TGestionModificationRessource : public TObjetInterfacable {
 public:
  TS_CLASSE(TGestionModificationRessource, TObjetInterfacable)
  // Registers itself in ABase once created (CreerNonCompte).
  explicit TGestionModificationRessource(TBaseXi* ABase);
  void AfterConstruction() override;

  void DoBufferiser(const TypeGenreRessourceEx& AGenreRessourceEx, uint32_t ANumeroRessource,
                    const TypeGenresModificationRessource& AGenresModification,
                    const TypeDomaine& ADomaine);
  // ABufferDejaEnCours: both dictionaries existed already; otherwise both
  // are made new and empty.
  void BufferiserModifRessource(bool& ABufferDejaEnCours);
  // Nothing when ABufferDejaEnCours. Otherwise each kind's dictionary is
  // detached in turn (the buffered mode ends with the first) and its
  // resources still present are marked through AService; a dictionary is
  // freed also when a mark raises, its unwritten marks lost.
  void LibererBufferModifRessource(bool ABufferDejaEnCours,
                                   TServiceModificationRessource& AService);
  bool EstModeBufferise() const { return FBufferModif[0] && FBufferModif[1]; }

 protected:
  ~TGestionModificationRessource() override;

 private:
  TBaseXi* FBase;
  std::array<std::unique_ptr<TDomaineParRessourceEx>, 2> FBufferModif;
};

// The buffer registered in ABase; none when absent.
TGestionModificationRessource* GetGestionModificationRessource(const TBaseXi* ABase);

class TServiceModificationRessource : public TServiceNebrix,
                                      public virtual IServiceModificationRessource {
 public:
  TS_CLASSE(TServiceModificationRessource, TServiceNebrix)
  TS_INTERFACES(IServiceModificationRessource)
  TServiceModificationRessource(TListeProxiesServicesInvocables* AListe, TNetBase* ANetBase,
                                TBaseXiSco* ABase);

  void CreerSurModele(TypeModificationRessource& AModification, uint32_t& ANumeroCree) override;
  void Creer(const TypeGenreRessourceEx& AGenreRessourceEx, uint32_t ANumeroRessource,
             const TypeGenreModificationRessource& AGenreModification,
             const TypeDomaine& ADomaineTraitement, uint32_t& ANumeroCree) override;
  void ModifierDatesModification(uint32_t ANumero, const TypeDomaine& ADomaineTraitement) override;
  IPtr<IResultat> ModifierDatesModificationTableau(
      std::span<const uint32_t> ATableau, const TypeDomaine& ADomaineTraitement,
      const TypeOptionOperationTableau& AOption) override;
  void MarquerModifieeALaDateRessourceDuGenre(
      const TypeGenreRessourceEx& AGenreRessourceEx, uint32_t ANumeroRessource,
      const TypeGenresModificationRessource& AGenresModification,
      const TypeDomaine& ADomaine) override;
  void MarquerModifieeALaDateRessourcesDeCours(
      uint32_t ANumeroCours, const TypeGenresModificationRessource& AGenresModification,
      const TypeDomaine& ADomaine) override;
  void Supprimer(uint32_t ANumero) override;
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableau,
                                   const TypeOptionOperationTableau& AOption) override;
  void BufferiserModifRessource(bool& ABufferDejaEnCours) override;
  void LibererBufferModifRessource(bool ABufferDejaEnCours) override;
  bool EstModeBufferise() const;

 protected:
  void DeclarerProxies() override;

 private:
  // The stored record dated ADate over ADomaine, written only when the day
  // of some week changes.
  void Dater(uint32_t ANumero, const TypeDomaine& ADomaine, TDateTime ADate);
  TBaseXiSco* FBase;
};

}  // namespace tessaron
