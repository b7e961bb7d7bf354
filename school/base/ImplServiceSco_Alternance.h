// The alternations service of a base (IServiceAlternance), which the clients
// call remotely, each call in a transaction of its own, and the
// initial-record creator of the alternations table in process. A client
// creates only user (OCA_Utilisateur) and weekly-calendar (OCA_Expl_Hebdo)
// alternations: the predefined ones are made in process. The modifications
// refuse an absent article and the predefined ones. A deletion moves what
// refers to the alternation (courses, through the course facade, their
// resource relations, precision entries) to the empty alternation and
// deletes its calendar-period relations; those services are found at each
// call and are needed only when something refers to it. Rights are checked
// at dispatch. Main thread only.
#pragma once

#include <cstdint>
#include <span>

#include "school/interfaces/structure/ServiceSco_Alternance.h"
#include "service/base/ServiceNebrix.h"

namespace tessaron {

class TBaseXiSco;

class TServiceAlternance : public TServiceNebrix, public virtual IServiceAlternance {
 public:
  TS_CLASSE(TServiceAlternance, TServiceNebrix)
  TS_INTERFACES(IServiceAlternance)
  TServiceAlternance(TListeProxiesServicesInvocables* AListe, TNetBase* ANetBase, TBaseXiSco* ABase);

  // The record inserted as given. EArgumentInvalide for an origin outside
  // the enumeration, or a predefined one asked by a client.
  void CreerSurModele(TypeAlternance& AAlternance, uint32_t& ANumeroCree) override;
  // A new record with these five fields; the same refusals.
  void Creer(const TypeOrigineCreationAlternance& AOrigineCreation, const UString& ACode, uint32_t ANumerateur,
             const TypeChoixFrequencePlace& AChoixFrequence, const TypeDomaine& ADomaineAlternance,
             uint32_t& ANumeroCree) override;
  // Each raises EExceptionArticleInexistant for an absent number and the
  // default-article refusal for a predefined alternation.
  void ModifierCode(uint32_t ANumeroAlternance, const UString& ACode) override;
  void ModifierNumerateur(uint32_t ANumeroAlternance, uint32_t ANumerateur) override;
  void ModifierChoixFrequence(uint32_t ANumeroAlternance, const TypeChoixFrequencePlace& AChoixFrequence) override;
  void ModifierDomaineAlternance(uint32_t ANumeroAlternance, const TypeDomaine& ADomaineAlternance) override;
  // In one transaction, the OCA_Expl_Hebdo alternations that no course,
  // course-resource relation, precision entry or calendar-period relation
  // refers to.
  void SupprimerpourCalendrierhebdoInutilisees() override;
  // In a transaction: what refers to it moved to the empty alternation, its
  // calendar-period relations deleted, then the alternation. A course the
  // facade refuses to move raises (nothing is deleted).
  void Supprimer(uint32_t ANumeroAlternance) override;
  // Supprimer for each element, in one transaction, under AOption.
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauAlternances,
                                   const TypeOptionOperationTableau& AOption) override;

 protected:
  void DeclarerProxies() override;

 private:
  // Nothing refers to the alternation.
  bool EstInutilisee(uint32_t AAlternance);
  // The record of a modifiable alternation, checked as the modifiers say.
  TypeAlternance LireModifiable(uint32_t ANumeroAlternance);
  void Ecrire(uint32_t ANumeroAlternance, TypeAlternance& AAlternance);

  TBaseXiSco* FBaseXiSco;
};

}  // namespace tessaron
