// The TCP connection journal: one line per event of the data server's client
// connections (opened, closed, identification, authentication, login,
// logout), in the daily, time-stamped, announced journal "EvenementsTcp"
// offered to the usage statistics. The administrator's switch is saved in
// the settings file (element "Journaux", child "TracesConnexionsTCP"); the
// journal is on when none is saved. A stored login that cannot be decrypted
// is written "???". Main thread only.
#pragma once

#include <initializer_list>

#include "foundation/systeme/I_FournisseurLogStatistiques.h"
#include "journal/JournalHttpPeriodiqueSimple.h"
#include "network/ClientsConnectes.h"
#include "network/TraceurEvenementsTcp.h"
#include "protocol/ModuleServeurDonnees.h"

namespace tessaron {

class TCvServeur;
struct IPersistanceParametresApplicatif;

class TTraceurEvenementsTcp : public TObjetInterfacable, public virtual ITraceurEvenementsTcp {
 public:
  TS_CLASSE(TTraceurEvenementsTcp, TObjetInterfacable)
  TS_INTERFACES(ITraceurEvenementsTcp)
  // AServeur: not owned; LibererServeur before it goes. AParametres and
  // AFournisseurs may be nil. AModeleChemin: the journals' path pattern.
  TTraceurEvenementsTcp(TCvServeur* AServeur, IPtr<IPersistanceParametresApplicatif> AParametres,
                        const UString& AModeleChemin,
                        IPtr<IListeFournisseurLogStatistiques> AFournisseurs);
  ~TTraceurEvenementsTcp() override;
  void LibererServeur();

  bool EstActif() override;
  void Activer() override;
  void Desactiver() override;
  void Tracer(UStringView AFormat, std::initializer_list<TArgFormat> AArgs) override;
  void TracerSiActif(UStringView AFormat, std::initializer_list<TArgFormat> AArgs) override;

  TJournalHttpPeriodiqueSimpleStats* Journal() const { return FJournal.get(); }

  // The network server's events.
  void SurChangementsClientsConnectes(uint32_t AIdentServeurDonnees,
                                      TypeGenreChangementTableCommunication AGenre,
                                      const TypeTableauInfosConnexions& AConnexions);
  void SurReponseIdentification(int32_t AIdentConnexion, TypeResultatReponseLogin AResultat);
  void SurReponseAuthentification(int32_t AIdentConnexion, TypeResultatReponseLogin AResultat);
  void SurReponseLogin(int32_t AIdentConnexion, uint8_t AGenreUtilisateur,
                       uint32_t AIdentUtilisateur, uint32_t AIdentEtendu,
                       TypeStatutConnection AStatut, TypeResultatReponseLogin AResultat);
  void SurAnnulationLogin(int32_t AIdentConnexion);

  // The pieces of the lines.
  UString TexteConnexion(int32_t AIdentConnexion) const;
  UString TexteLogin(int32_t AIdentConnexion) const;
  UString TexteIdentite(int32_t AIdentConnexion) const;

 private:
  void Abonner(bool AAbonner);
  void EnregistrerInterrupteur(bool AActif);
  const TypeClientIP* ClientDe(int32_t AIdentConnexion) const;

  TCvServeur* FServeur;
  IPtr<TJournalHttpPeriodiqueSimpleStats> FJournal;
  IPtr<IListeFournisseurLogStatistiques> FFournisseursStatistiques;
  IPtr<IPersistanceParametresApplicatif> FParametres;
};

}  // namespace tessaron
