// Recording services for the tests of the precisions of complex courses:
// the precision service writing its entries into TXiSaisiePrecision, and
// the resource service's ModifierPrecisionDeRelation writing the relation.
// Each call is noted in the journal ("Methode n"); a method named in Echecs
// raises std::runtime_error before writing anything.
#pragma once

#include <cstdint>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "invocation/ServiceInvocable.h"
#include "school/base/BaseXiSco.h"
#include "school/base/EntetesBaseSco.h"
#include "school/base/ServicesAssociation.h"
#include "school/interfaces/timetable/ServiceSco_RessourceCoursDirect.h"
#include "school/interfaces/timetable/ServiceSco_SaisiePrecision.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/model/timetable/TableSco_SaisiePrecision.h"

namespace tessaron::essai_saisie_precision {

// Lets tests run code that writes course precisions and then check both the rows and the calls
// made. The two services below act directly on the tables of the base they are given, and when
// they share one journal, Appels shows the order of calls across both. A call that fails leaves no
// line in Appels and changes no row. Base and journal are held by raw pointer and belong to the
// test, which must keep them alive longer than the services.
struct TJournalPrecisionsEssai {
  std::vector<std::string> Appels;
  std::set<std::string> Echecs;
  void Noter(const std::string& AMethode, uint32_t ANumero) {
    // Echecs is read, not consumed: with "Supprimer" in it, each such call throws until the test
    // takes the name out. Otherwise Noter("Supprimer", 12) appends "Supprimer 12".
    if (Echecs.count(AMethode)) throw std::runtime_error(AMethode + " en échec");
    Appels.push_back(AMethode + " " + std::to_string(ANumero));
  }
};

class TSaisiesPrecisionEssai : public TServiceInvocable,
                               public TNonApplicable_IServiceSaisiePrecision {
 public:
  TS_CLASSE(TSaisiesPrecisionEssai, TServiceInvocable)
  TS_INTERFACES(IServiceSaisiePrecision)
  TSaisiesPrecisionEssai(TListeProxiesServicesInvocables* AListe, TBaseXiSco* ABase,
                         TJournalPrecisionsEssai* AJournal)
      : TServiceInvocable(AListe), B(ABase), J(AJournal) {}
  void CreerSurModele(TypeSaisiePrecision& ASaisie, uint32_t& ANumeroCree) override {
    // The number noted is the relation's, since the new row has none yet at this point.
    J->Noter("CreerSurModele", ASaisie.NumeroRelationCoursRessource);
    ANumeroCree = B->XiSaisiePrecision()->CreerArticle(ASaisie);
  }
  void ModifierSurModele(uint32_t ANumero, TypeSaisiePrecision& ASaisie) override {
    J->Noter("ModifierSurModele", ANumero);
    // Modifier writes the record as passed, so the stored Ident is put back first; without it the
    // caller's value would replace the row's identity. ASaisie is not const, so the caller sees
    // that Ident too.
    ASaisie.Ident = B->XiSaisiePrecision()->Article(ANumero).Ident;
    B->XiSaisiePrecision()->Modifier(ANumero, ASaisie);
  }
  void Supprimer(uint32_t ANumero) override {
    J->Noter("Supprimer", ANumero);
    B->XiSaisiePrecision()->Supprimer(ANumero);
  }
  TBaseXiSco* B;
  TJournalPrecisionsEssai* J;

 protected:
  void DeclarerProxies() override {
    RecenserProxy(CreerProxyServiceAssociation(IServiceSaisiePrecision::IID, nullptr));
  }
};

class TPrecisionsRelationEssai : public TServiceInvocable,
                                 public TNonApplicable_IServiceRessourceCoursDirect {
 public:
  TS_CLASSE(TPrecisionsRelationEssai, TServiceInvocable)
  TS_INTERFACES(IServiceRessourceCoursDirect)
  TPrecisionsRelationEssai(TListeProxiesServicesInvocables* AListe, TBaseXiSco* ABase,
                           TJournalPrecisionsEssai* AJournal)
      : TServiceInvocable(AListe), B(ABase), J(AJournal) {}
  // The two unnamed numbers are ignored: tests can check the subject and the group name, nothing
  // else.
  void ModifierPrecisionDeRelation(uint32_t ARelation, const TypePrecisionsRelation& APrecisions,
                                   uint32_t AMatiere, uint32_t, uint32_t,
                                   const UString& ANomGroupe) override {
    J->Noter("ModifierPrecisionDeRelation", ARelation);
    TypeRelationCoursRessource r = B->XiRelationCoursRessource()->Article(ARelation);
    // The flag decides, not the value: with cccMatiereRelation set, an AMatiere of 0 is written as
    // 0; without it, a non-zero one is ignored and the stored subject stays.
    if (APrecisions.Contient(cccMatiereRelation)) r.NumeroMatiere = AMatiere;
    if (APrecisions.Contient(cccNomGroupeRelation)) r.NomGroupe = ANomGroupe;
    B->XiRelationCoursRessource()->Modifier(ARelation, r);
  }
  TBaseXiSco* B;
  TJournalPrecisionsEssai* J;

 protected:
  void DeclarerProxies() override {
    RecenserProxy(CreerProxyServiceAssociation(IServiceRessourceCoursDirect::IID, nullptr));
  }
};

}  // namespace tessaron::essai_saisie_precision
