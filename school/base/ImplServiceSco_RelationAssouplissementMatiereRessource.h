// The least service of the subject-resource relaxations: creation from a
// record or from its four keys, and deletion. A creation the table refuses
// (an existing key, an absent subject) raises; so does a deletion of an
// absent or undeletable relaxation. No transaction of its own: the writes
// belong to the caller's. Main thread only.
#pragma once

#include <cstdint>

#include "school/interfaces/timetable/ServiceSco_RelationAssouplissementMatiereRessource.h"
#include "service/base/ServiceNebrix.h"

namespace tessaron {

class TBaseXiSco;

class TServiceRelationAssouplissementMatiereRessource
    : public TServiceNebrix,
      public virtual IServiceRelationAssouplissementMatiereRessource {
 public:
  TS_CLASSE(TServiceRelationAssouplissementMatiereRessource, TServiceNebrix)
  TS_INTERFACES(IServiceRelationAssouplissementMatiereRessource)
  TServiceRelationAssouplissementMatiereRessource(TListeProxiesServicesInvocables* AListe, TNetBase* ANetBase,
                                                  TBaseXiSco* ABase);

  void CreerSurModele(const TypeRelationAssouplissementMatiereRessource& AModele, uint32_t& ANumero) override;
  void Creer(const TypeDiagnostic& ADiagnostic, uint32_t ANumeroRessource, const TypeGenreRessource& AGenreRessource,
             uint32_t ANumeroMatiere, uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroRelationAssouplissementMatiereRessource) override;

 protected:
  void DeclarerProxies() override;

 private:
  TBaseXiSco* FBase;
};

}  // namespace tessaron
