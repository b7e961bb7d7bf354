// What the grading services' operations share beyond creation: the tree
// walks of the service unit, the move of tests and the copy of appraisals
// from one service to another, the meta-subject relations that follow a
// reassignment, and the deletion of one service with everything attached
// to it (the declared deletion's hooks). Private to school/services; main
// thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "school/frame/ServiceDeclare.h"

namespace tessaron {

class TBaseXiSco;
struct TypeService;

namespace service_service {

// The services whose father is AService, itself left out.
std::vector<uint32_t> Fils(TBaseXiSco* B, uint32_t AService);
// Those of Fils that are sub-services (GS_SousMatiere).
std::vector<uint32_t> SousServices(TBaseXiSco* B, uint32_t AService);
// A service with both a class and a group.
bool EstPartie(const TypeService& R);

// A period of one of the test's attachments has its marks closed.
bool DevoirDansPeriodeClose(TBaseXiSco* B, uint32_t ADevoir);

// The tests of ASource go to ADest (with APeriodesOuvertes, only those whose
// periods' marks are not closed): the test itself unless ADest is a class
// part, its attachments to ADest when ADest has no group, to ADest's class
// part of the attachment's class when ADest is a group service. Raises
// "Article inexistant" when ADest is no service.
void DeplacerDevoirs(TBaseXiSco* B, uint32_t ASource, uint32_t ADest, bool APeriodesOuvertes);

// Every appraisal of ASource (of its sons for a service without class) made
// again on each service of ADest's set of the same class that has none for
// that pupil, class, period and rank, when the pupil is in the class (and
// the class part's group) at the period's start.
void CopierAppreciations(TBaseXiSco* B, uint32_t ASource, uint32_t ADest);

// The report-book correspondences of AService: of a class part, those of
// its group service for the pupils of its class.
std::vector<uint32_t> CorrespondancesLivret(TBaseXiSco* B, uint32_t AService);

// The meta-subject relations after N was given another subject, group or
// teacher (AAncien: its record before): the new level and teacher relations
// made when missing, the former ones deleted when nothing teaches them.
void RelationsApresReaffectation(TBaseXiSco* B, uint32_t N, const TypeService& AAncien);

// The contents of the group service A (tests and their marks of D's
// pupils, sub-service to sub-service; evaluations up to the first that
// assesses a pupil outside D's group; appraisals) go to the group service
// D; A is deleted when no pupil with contents in it is outside D's group.
// Nothing unless both are services without class.
void DupliquerContenu(TBaseXiSco* B, uint32_t A, uint32_t D);
// The group service S and its sons get the group G; their tests and
// evaluations are dated at their pupils' first common day in G.
void ModifierGroupeEnGroupe(TBaseXiSco* B, uint32_t S, uint32_t G);
// The group service S merged into the group G: into G's equivalent
// service with contents (an empty one is deleted first), else S moves to G
// when its pupils with contents are G's, else a copy of S in G takes them.
// Nothing for a service with a class.
void FusionnerDansGroupe(TBaseXiSco* B, uint32_t S, uint32_t G);

// The declared deletion's hooks: the cascade before the record goes, the
// co-teaching and the group's name after.
void AvantSuppression(TAppelDeclare& a);
void ApresSuppression(TAppelDeclare& a);

}  // namespace service_service
}  // namespace tessaron
