// The display queries of questionnaires and of their runs: they hold the
// tables and queries they are built on for the display services and offer
// no operation of their own. Main thread.
#pragma once

#include "database/BaseXi.h"

namespace tessaron {

class TRequetesVisuPersonnel;
class TRequetesVisuProfesseur;
class TXiExecutionQCM;
class TXiQCM;
class TXiQCMEditeur;

class TRequetesVisuQCM : public TRequetesVisu {
 public:
  TS_CLASSE(TRequetesVisuQCM, TRequetesVisu)
  TRequetesVisuQCM(TXiQCM* AQCMs, TXiQCMEditeur* AEditeurs, TRequetesVisuPersonnel* APersonnels,
                   TRequetesVisuProfesseur* AProfesseurs)
      : FQCMs(AQCMs), FEditeurs(AEditeurs), FPersonnels(APersonnels), FProfesseurs(AProfesseurs) {}
  TXiQCM* QCMs() const { return FQCMs; }
  TXiQCMEditeur* Editeurs() const { return FEditeurs; }
  TRequetesVisuPersonnel* Personnels() const { return FPersonnels; }
  TRequetesVisuProfesseur* Professeurs() const { return FProfesseurs; }

 protected:
  ~TRequetesVisuQCM() override = default;

 private:
  TXiQCM* FQCMs;
  TXiQCMEditeur* FEditeurs;
  TRequetesVisuPersonnel* FPersonnels;
  TRequetesVisuProfesseur* FProfesseurs;
};

class TRequetesVisuExecutionQCM : public TRequetesVisu {
 public:
  TS_CLASSE(TRequetesVisuExecutionQCM, TRequetesVisu)
  TRequetesVisuExecutionQCM(TXiQCM* AQCMs, TXiExecutionQCM* AExecutions)
      : FQCMs(AQCMs), FExecutions(AExecutions) {}
  TXiQCM* QCMs() const { return FQCMs; }
  TXiExecutionQCM* Executions() const { return FExecutions; }

 protected:
  ~TRequetesVisuExecutionQCM() override = default;

 private:
  TXiQCM* FQCMs;
  TXiExecutionQCM* FExecutions;
};

}  // namespace tessaron
