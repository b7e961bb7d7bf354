// The display queries of the people of earlier years: the name of a former
// pupil in a naming mode; the former teachers' and staff's hold their
// tables for their users.
#pragma once

#include <cstdint>

#include "database/BaseXi.h"
#include "foundation/noyau/Chaine.h"
#include "school/queries/people/ModesNomEtPrenom.h"

namespace tessaron {

class TRequetesVisuCivilite;
class TXiEleveHistorique;
class TXiFonctionPersonnel;
class TXiPersonnelHistorique;
class TXiProfesseurHistorique;

class TRequetesVisuEleveHistorique : public TRequetesVisu {
 public:
  TS_CLASSE(TRequetesVisuEleveHistorique, TRequetesVisu)
  explicit TRequetesVisuEleveHistorique(TXiEleveHistorique* AEleves) : FEleves(AEleves) {}

  // Former pupils have no civility: the modes with one, and those of the
  // second and third first names, give the empty text, as does a missing
  // record.
  void NomEleveHistorique(uint32_t AEleve, TypeModeNomEtPrenom AMode, UString& ATexte);

 protected:
  ~TRequetesVisuEleveHistorique() override = default;

 private:
  TXiEleveHistorique* FEleves;
};

class TRequetesVisuProfesseurHistorique : public TRequetesVisu {
 public:
  TS_CLASSE(TRequetesVisuProfesseurHistorique, TRequetesVisu)
  TRequetesVisuProfesseurHistorique(TXiProfesseurHistorique* AProfesseurs,
                                    TRequetesVisuCivilite* ACivilites)
      : FProfesseurs(AProfesseurs), FCivilites(ACivilites) {}
  TXiProfesseurHistorique* Professeurs() const { return FProfesseurs; }
  TRequetesVisuCivilite* Civilites() const { return FCivilites; }

 protected:
  ~TRequetesVisuProfesseurHistorique() override = default;

 private:
  TXiProfesseurHistorique* FProfesseurs;
  TRequetesVisuCivilite* FCivilites;
};

class TRequetesVisuPersonnelHistorique : public TRequetesVisu {
 public:
  TS_CLASSE(TRequetesVisuPersonnelHistorique, TRequetesVisu)
  TRequetesVisuPersonnelHistorique(TXiPersonnelHistorique* APersonnels,
                                   TXiFonctionPersonnel* AFonctions,
                                   TRequetesVisuCivilite* ACivilites)
      : FPersonnels(APersonnels), FFonctions(AFonctions), FCivilites(ACivilites) {}
  TXiPersonnelHistorique* Personnels() const { return FPersonnels; }
  TXiFonctionPersonnel* Fonctions() const { return FFonctions; }
  TRequetesVisuCivilite* Civilites() const { return FCivilites; }

 protected:
  ~TRequetesVisuPersonnelHistorique() override = default;

 private:
  TXiPersonnelHistorique* FPersonnels;
  TXiFonctionPersonnel* FFonctions;
  TRequetesVisuCivilite* FCivilites;
};

}  // namespace tessaron
